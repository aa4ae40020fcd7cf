#!/usr/bin/env python3
"""Draws the contact sheet of the stamp library, docs/stamps.png.

Reads the stamps straight from their C++ sources (src/stamps), so the sheet always shows the art
as built: each stamp at twice its size, the 32 x 32 image beside the 16 x 16 one, on a checker
that lets the transparent pixels show, with its name below. Needs only the standard library.

    python3 scripts/stamp_sheet.py [output.png]
"""

import pathlib
import re
import struct
import sys
import zlib

ROOT = pathlib.Path(__file__).resolve().parent.parent
STAMPS = ROOT / "src" / "stamps"

ZOOM = 2
COLUMNS = 6
PAD = 8
CHECKER = ((0xE6, 0xEA, 0xEE), (0xCF, 0xD5, 0xDB))
TEXT = (0x30, 0x30, 0x38)

# A 3 x 5 capital font for the names, one string of 15 bits a letter, row by row.
FONT = {
    "A": "010101111101101", "B": "110101110101110", "C": "011100100100011",
    "D": "110101101101110", "E": "111100110100111", "F": "111100110100100",
    "G": "011100101101011", "H": "101101111101101", "I": "111010010010111",
    "J": "001001001101010", "K": "101101110101101", "L": "100100100100111",
    "M": "101111111101101", "N": "110101101101101", "O": "010101101101010",
    "P": "110101110100100", "Q": "010101101110011", "R": "110101110101101",
    "S": "011100010001110", "T": "111010010010010", "U": "101101101101111",
    "V": "101101101101010", "W": "101101111111101", "X": "101101010101101",
    "Y": "101101010010010", "Z": "111001010100111", " ": "000000000000000",
}


def palette():
    source = (STAMPS / "stamp_art.cpp").read_text()
    entries = re.findall(r"\{'(.)',\s*0x([0-9A-Fa-f]{8})\}", source)
    colours = {}
    for letter, value in entries:
        bgr = int(value, 16)
        colours[letter] = (bgr & 0xFF, bgr >> 8 & 0xFF, bgr >> 16 & 0xFF)
    return colours


def rows_of(text, size, name):
    rows = text.split("\n")
    if rows[0] != "" or rows[-1] != "" or len(rows) != size + 2:
        sys.exit(f"{name}: the {size} x {size} image is not {size} rows between newlines")
    rows = rows[1:-1]
    if any(len(row) != size for row in rows):
        sys.exit(f"{name}: a row of the {size} x {size} image is not {size} letters long")
    return rows


def library():
    """The stamps in library order: the order of the groups in stamp_art.cpp."""
    groups = {}
    for path in sorted((STAMPS / "library").glob("*.cpp")):
        source = path.read_text()
        function = re.search(r"std::span<const StampArt> (\w+)\(\)\s*\{", source)
        entries = re.findall(r'\{\s*"([^"]*)",\s*R"\((.*?)\)",\s*R"\((.*?)\)"\s*\}', source, re.S)
        groups[function.group(1)] = [
            (name, rows_of(big, 32, name), rows_of(small, 16, name)) for name, big, small in entries
        ]
    order = re.search(r"for \(const auto group : \{(.*?)\}\)", (STAMPS / "stamp_art.cpp").read_text())
    stamps = []
    for function in re.findall(r"(\w+)\(\)", order.group(1)):
        stamps.extend(groups[function])
    return stamps


def write_png(path, width, height, pixels):
    """pixels: a bytearray of width * height RGB triples."""
    raw = bytearray()
    for y in range(height):
        raw.append(0)
        raw.extend(pixels[y * width * 3:(y + 1) * width * 3])

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
    png += chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b"")
    pathlib.Path(path).write_bytes(png)


def draw_sheet(stamps, colours, zoom=ZOOM, columns=COLUMNS):
    cell_w = PAD + 32 * zoom + PAD + 16 * zoom + PAD
    cell_h = PAD + 32 * zoom + 4 + 5 * ZOOM + PAD
    lines = (len(stamps) + columns - 1) // columns
    width, height = cell_w * columns, cell_h * lines
    pixels = bytearray(width * height * 3)

    def put(x, y, rgb):
        i = (y * width + x) * 3
        pixels[i:i + 3] = bytes(rgb)

    for y in range(height):
        for x in range(width):
            put(x, y, CHECKER[(x // 8 + y // 8) % 2])

    def image(rows, left, top):
        for y, row in enumerate(rows):
            for x, letter in enumerate(row):
                if letter == ".":
                    continue
                for dy in range(zoom):
                    for dx in range(zoom):
                        put(left + x * zoom + dx, top + y * zoom + dy, colours[letter])

    def text(words, left, top):
        for i, letter in enumerate(words.upper()):
            glyph = FONT.get(letter, FONT[" "])
            for bit, on in enumerate(glyph):
                if on == "1":
                    for dy in range(ZOOM):
                        for dx in range(ZOOM):
                            put(left + (i * 4 + bit % 3) * ZOOM + dx, top + bit // 3 * ZOOM + dy, TEXT)

    for n, (name, big, small) in enumerate(stamps):
        left, top = n % columns * cell_w, n // columns * cell_h
        image(big, left + PAD, top + PAD)
        image(small, left + PAD + 32 * zoom + PAD, top + PAD + 8 * zoom)
        text(name, left + PAD, top + PAD + 32 * zoom + 4)
    return width, height, pixels


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else ROOT / "docs" / "stamps.png"
    zoom = int(sys.argv[2]) if len(sys.argv) > 2 else ZOOM
    write_png(out, *draw_sheet(library(), palette(), zoom))


if __name__ == "__main__":
    main()
