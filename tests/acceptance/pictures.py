"""Pictures read and written with the standard library only: the screenshots (8-bit P6 PPM), the
BMP files the program saves, and PNG for the clipboard."""

import struct
import zlib


class Picture:
    """Rows of (red, green, blue) pixels, top row first."""

    def __init__(self, width, height, rows):
        self.width = width
        self.height = height
        self.rows = rows

    def pixel(self, x, y):
        return self.rows[y][x]

    def count(self, colour, left=0, top=0, right=None, bottom=None):
        """How many pixels of the rectangle [left, right) x [top, bottom) have the colour."""
        right = self.width if right is None else min(right, self.width)
        bottom = self.height if bottom is None else min(bottom, self.height)
        return sum(row[left:right].count(colour) for row in self.rows[max(top, 0):bottom])

    def others(self, colour, left=0, top=0, right=None, bottom=None):
        right = self.width if right is None else min(right, self.width)
        bottom = self.height if bottom is None else min(bottom, self.height)
        area = max(right - left, 0) * max(bottom - max(top, 0), 0)
        return area - self.count(colour, left, top, right, bottom)


def _pixels(data, width, height, step, order="rgb"):
    rows = []
    for y in range(height):
        row = data[y * width * step:(y + 1) * width * step]
        if order == "rgb":
            rows.append([tuple(row[i:i + 3]) for i in range(0, width * step, step)])
        else:
            rows.append([(row[i + 2], row[i + 1], row[i]) for i in range(0, width * step, step)])
    return rows


def read_ppm(path):
    with open(path, "rb") as file:
        data = file.read()
    fields = []
    at = 0
    while len(fields) < 4:
        while data[at:at + 1].isspace():
            at += 1
        if data[at:at + 1] == b"#":
            at = data.index(b"\n", at)
            continue
        end = at
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[at:end])
        at = end
    if fields[0] != b"P6" or fields[3] != b"255":
        raise ValueError(f"{path}: not an 8-bit P6 picture")
    width, height = int(fields[1]), int(fields[2])
    return Picture(width, height, _pixels(data[at + 1:], width, height, 3))


def read_bmp(path):
    """An uncompressed 24- or 32-bit BMP, bottom-up or top-down."""
    with open(path, "rb") as file:
        data = file.read()
    if data[:2] != b"BM":
        raise ValueError(f"{path}: not a BMP file")
    offset, = struct.unpack_from("<I", data, 10)
    width, height, _, bits, compression = struct.unpack_from("<iiHHI", data, 18)
    if bits not in (24, 32) or compression not in (0, 3):
        raise ValueError(f"{path}: {bits}-bit BMP with compression {compression}")
    step = bits // 8
    stride = (width * step + 3) // 4 * 4
    rows = []
    for y in range(abs(height)):
        start = offset + y * stride
        rows.append(_pixels(data[start:start + width * step], width, 1, step, "bgr")[0])
    if height > 0:
        rows.reverse()
    return Picture(width, abs(height), rows)


def write_bmp(path, picture):
    stride = (picture.width * 3 + 3) // 4 * 4
    body = bytearray()
    for row in reversed(picture.rows):
        line = bytearray()
        for red, green, blue in row:
            line += bytes((blue, green, red))
        body += line + bytes(stride - len(line))
    header = struct.pack("<2sIHHI", b"BM", 54 + len(body), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, picture.width, picture.height, 1, 24, 0, len(body), 2835, 2835, 0, 0)
    with open(path, "wb") as file:
        file.write(header + info + body)


def _png_chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))


def png_bytes(picture):
    raw = b"".join(b"\0" + bytes(channel for pixel in row for channel in pixel) for row in picture.rows)
    header = struct.pack(">IIBBBBB", picture.width, picture.height, 8, 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + _png_chunk(b"IHDR", header) + _png_chunk(b"IDAT", zlib.compress(raw))
            + _png_chunk(b"IEND", b""))


def _paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def read_png(data):
    """An 8-bit, non-interlaced grey, RGB or RGBA PNG (what Qt writes); alpha is dropped."""
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG")
    at, compressed = 8, b""
    while at < len(data):
        length, = struct.unpack_from(">I", data, at)
        kind, body = data[at + 4:at + 8], data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour_type, _, _, interlace = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            compressed += body
        at += 12 + length
    channels = {0: 1, 2: 3, 6: 4}.get(colour_type)
    if depth != 8 or channels is None or interlace:
        raise ValueError(f"PNG of depth {depth}, colour type {colour_type}, interlace {interlace}")
    raw = zlib.decompress(compressed)
    stride = width * channels
    previous = bytearray(stride)
    rows = []
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            upper_left = previous[i - channels] if i >= channels else 0
            predictor = (0, left, up, (left + up) // 2, _paeth(left, up, upper_left))[kind]
            line[i] = (line[i] + predictor) & 0xFF
        previous = line
        if channels == 1:
            rows.append([(v, v, v) for v in line])
        else:
            rows.append([tuple(line[i:i + 3]) for i in range(0, stride, channels)])
    return Picture(width, height, rows)


def read_ico(path):
    """The first picture of an icon file: a PNG, or a DIB of 1 to 32 bits a pixel whose height
    counts the mask's rows too (the mask is left out)."""
    with open(path, "rb") as file:
        data = file.read()
    reserved, kind, count = struct.unpack_from("<HHH", data, 0)
    if reserved != 0 or kind != 1 or count < 1:
        raise ValueError(f"{path}: not an icon file")
    size, offset = struct.unpack_from("<II", data, 6 + 8)
    image = data[offset:offset + size]
    if image[:8] == b"\x89PNG\r\n\x1a\n":
        return read_png(image)
    header, width, height, _, bits = struct.unpack_from("<IiiHH", image, 0)
    height //= 2
    colours, = struct.unpack_from("<I", image, 32)
    palette_size = (colours or 1 << bits) if bits <= 8 else 0
    palette = [(image[header + 4 * i + 2], image[header + 4 * i + 1], image[header + 4 * i])
               for i in range(palette_size)]
    stride = (width * bits + 31) // 32 * 4
    start = header + 4 * palette_size
    rows = []
    for y in range(height):
        line = image[start + y * stride:start + (y + 1) * stride]
        if bits <= 8:
            per_byte = 8 // bits
            indices = [(line[x // per_byte] >> (8 - bits * (x % per_byte + 1))) & ((1 << bits) - 1)
                       for x in range(width)]
            rows.append([palette[i] for i in indices])
        else:
            rows.append(_pixels(line, width, 1, bits // 8, "bgr")[0])
    rows.reverse()
    return Picture(width, height, rows)


def read_picture_file(path):
    """A BMP or icon file, told apart by its first bytes."""
    with open(path, "rb") as file:
        head = file.read(4)
    return read_ico(path) if head == b"\0\0\1\0" else read_bmp(path)
