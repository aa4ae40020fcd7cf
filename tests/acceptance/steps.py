"""The kinds of step a scenario is made of. Each step is a tuple: its kind, then its arguments.
A step acts on the running program only through the desktop, and judges it only by what a user
or another program can see: windows, the screen, the files it writes, whether it runs."""

import os
import shutil
import subprocess
import time

import desktop
import pictures

MAIN_TITLE = "Velmora"  # every message and input box
# The main window: the picture's file name (or "Untitled"), a "*" while it has unsaved changes.
MAIN_WINDOW = "^.+ \u2013 Velmora$"
WHITE = (255, 255, 255)
BLACK = (0, 0, 0)

# Form1's fixed layout, in pixels of its client area below the menu bar.
CANVAS_LEFT, CANVAS_TOP = 88, 32
TOOL_BUTTON_SIZE = 23
FORM_BACKGROUND = (192, 192, 192)
# The icon editor's grid: 32 x 32 cells over 269 pixels, inside a 2-pixel border at (40, 8).
ICON_GRID_LEFT, ICON_GRID_TOP, ICON_CELL = 42, 10, 269 / 32
ICON_SWATCH_LEFT, ICON_SWATCH_TOP = 320, 56

WINDOW_WAIT = 20   # seconds: a window appearing or closing on a loaded machine
FILE_WAIT = 20


class StepFailed(Exception):
    pass


class Session:
    """One scenario's run: the program's process, its folder and what the steps found out."""

    def __init__(self, program, folder):
        self.program = program
        self.folder = folder
        self.process = None
        self.main = None
        self.menu_height = None
        self.helpers = []       # other programs started for the scenario (xclip)
        self.pictures = {}      # pictures taken from the clipboard or the screen, by name

    def path(self, name):
        return os.path.join(self.folder, name)

    def running(self):
        return self.process is not None and self.process.poll() is None

    def end(self):
        for helper in self.helpers + ([self.process] if self.process else []):
            if helper.poll() is None:
                helper.kill()
                helper.wait()

    # Screen positions of the places the steps name.
    def client_point(self, x, y):
        left, top, _, _ = desktop.window_place(self.main)
        return left + x, top + self.menu_height + y

    def canvas_point(self, x, y):
        return self.client_point(CANVAS_LEFT + x, CANVAS_TOP + y)

    def dialogs(self, title):
        """The visible windows of that title other than the main window."""
        return [w for w in desktop.windows_named(title) if w != self.main]


def _menu_bar_height(shot):
    """The first row of the form's grey background, far right of every control."""
    column = shot.width - 20
    for y in range(shot.height):
        if shot.pixel(column, y) == FORM_BACKGROUND:
            return y
    raise StepFailed("no form background found in the main window")


def main_windows():
    return desktop.windows_titled(MAIN_WINDOW)


def write_settings(session, name, lines):
    """Writes a settings file of the lines under the name (a path in the scenario's folder)."""
    os.makedirs(os.path.dirname(session.path(name)), exist_ok=True)
    with open(session.path(name), "wb") as file:
        file.write(b"".join(line.encode() + b"\r\n" for line in lines))


def start(session, picture=None, settings=None):
    """Starts the program in the scenario's folder (with a settings file of the given lines and
    a picture on the command line, when given) and waits for its main window."""
    if settings is not None:
        write_settings(session, "velmora.ini", settings)
    _launch(session, [session.program] + ([session.path(picture)] if picture else []), os.environ)


def start_from_menu(session):
    """Starts the program as the installed menu entry does, in the scenario's folder, with the
    user's configuration folder at config/ in it."""
    environment = dict(os.environ, XDG_CONFIG_HOME=session.path("config"))
    _launch(session, [session.program, "--desktop-settings"], environment)


def _launch(session, arguments, environment):
    session.process = subprocess.Popen(arguments, cwd=session.folder, env=environment, stdout=subprocess.DEVNULL,
                                       stderr=subprocess.DEVNULL)
    session.main = desktop.wait_until(main_windows, WINDOW_WAIT, "the main window")[0]
    # Maximising and the first paint come after the window shows.
    def measured():
        shot_path = session.path("start.ppm")
        desktop.screenshot(session.main, shot_path)
        if not os.path.exists(shot_path):  # the window went away while being photographed
            return None
        shot = pictures.read_ppm(shot_path)
        os.remove(shot_path)
        try:
            return _menu_bar_height(shot) if shot.width > 900 else None
        except StepFailed:
            return None
    session.menu_height = desktop.wait_until(measured, WINDOW_WAIT, "the maximised main window")
    desktop.activate(session.main)


def make_picture(session, name, width, height, background, *boxes):
    """Writes a BMP file for the program to open: a background with filled boxes
    (left, top, right, bottom, colour) on it."""
    rows = [[background] * width for _ in range(height)]
    for left, top, right, bottom, colour in boxes:
        for y in range(top, bottom):
            rows[y][left:right] = [colour] * (right - left)
    pictures.write_bmp(session.path(name), pictures.Picture(width, height, rows))


def tool(session, button):
    """Clicks the tool-bar button (1 freehand, 2 line, ... 7 text, ... 10 select, 11 stamp)."""
    desktop.click(*session.client_point(TOOL_BUTTON_SIZE // 2, TOOL_BUTTON_SIZE * (button - 1) + TOOL_BUTTON_SIZE // 2))


def click(session, x, y, button=1):
    """Clicks the canvas at a point of the picture (unzoomed, unscrolled canvas pixels)."""
    desktop.click(*session.canvas_point(x, y), button)


def drag(session, points, button=1):
    """Presses at the first canvas point, moves through the others and lets go at the last."""
    desktop.move(*session.canvas_point(*points[0]))
    desktop.press(button)
    for point in points[1:]:
        desktop.move(*session.canvas_point(*point))
    desktop.release(button)


def wheel(session, x, y, button, turns=1):
    """Turns the mouse wheel over a canvas point (button 4 up, 5 down, 6 left, 7 right)."""
    desktop.move(*session.canvas_point(x, y))
    for _ in range(turns):
        desktop.turn_wheel(button)


def move(session, points):
    """Moves the pointer over the canvas with no button down."""
    for point in points:
        desktop.move(*session.canvas_point(*point))
    time.sleep(desktop.SETTLE)


def key(session, *names):
    desktop.key(*names)


def type_text(session, text):
    desktop.type_text(text)


def focus_main(session):
    desktop.activate(session.main)


def focus(session, title):
    desktop.activate(_wait_dialog(session, title))


def _wait_dialog(session, title):
    return desktop.wait_until(lambda: session.dialogs(title), WINDOW_WAIT, f'a window "{title}"')[-1]


def answer(session, title, *keys):
    """Waits for a window of that title, gives it the keys and waits for it to close."""
    window = _wait_dialog(session, title)
    desktop.activate(window)
    desktop.key(*keys)
    desktop.wait_until(lambda: window not in session.dialogs(title), WINDOW_WAIT,
                       f'the window "{title}" to close after {" ".join(keys)}')


def wait_window(session, title):
    _wait_dialog(session, title)


def _file_dialog(session, title, path, then_wait_for_file):
    window = _wait_dialog(session, title)
    desktop.activate(window)
    # The file-name box has the keyboard; select what it holds so the path replaces it.
    desktop.key("ctrl+a")
    desktop.type_text(path)
    desktop.key("Return")
    desktop.wait_until(lambda: window not in session.dialogs(title), WINDOW_WAIT,
                       f'the "{title}" dialog to close')
    if then_wait_for_file:
        desktop.wait_until(lambda: os.path.exists(path), FILE_WAIT, f"{path} to be written")


def save_as(session, name):
    """Answers the Save As dialog with a file name in the scenario's folder."""
    _file_dialog(session, "Save As", session.path(name), True)


def open_file(session, name):
    _file_dialog(session, "Open", session.path(name), False)


def clip_in(session, name):
    """Another program puts a picture of the folder on the clipboard, as PNG."""
    png = session.path(name + ".png")
    with open(png, "wb") as file:
        file.write(pictures.png_bytes(pictures.read_bmp(session.path(name))))
    session.helpers.append(desktop.clipboard_in(png, "image/png"))
    desktop.wait_until(lambda: "image/png" in desktop.clipboard_types(), WINDOW_WAIT, "xclip to hold the clipboard")


def clip_out(session, name):
    """Another program reads the clipboard's picture as PNG and keeps it under the name."""
    data = desktop.wait_until(lambda: "image/png" in desktop.clipboard_types() and desktop.clipboard_out("image/png"),
                              WINDOW_WAIT, "a picture on the clipboard")
    session.pictures[name] = pictures.read_png(data)


def canvas_shot(session, name, width, height):
    """Keeps what the screen shows of the canvas's top-left width x height pixels."""
    path = session.path("shot.ppm")
    desktop.screenshot(session.main, path)
    shot = pictures.read_ppm(path)
    left, top = CANVAS_LEFT, session.menu_height + CANVAS_TOP
    rows = [row[left:left + width] for row in shot.rows[top:top + height]]
    session.pictures[name] = pictures.Picture(width, height, rows)


def _icon_editor_point(session, x, y):
    """A point of the icon editor's client area, brought to the front first as a user would."""
    window = desktop.wait_until(lambda: desktop.windows_named("Icon Editor"), WINDOW_WAIT, "the icon editor")[0]
    desktop.activate(window)
    left, top, _, _ = desktop.window_place(window)
    return left + x, top + session.menu_height + y


def icon_cell(session, column, row):
    """Clicks a cell of the icon editor's grid."""
    desktop.click(*_icon_editor_point(session, ICON_GRID_LEFT + int((column + 0.5) * ICON_CELL),
                                      ICON_GRID_TOP + int((row + 0.5) * ICON_CELL)))


def click_in(session, title, x, y, button=1):
    """Clicks a point of a dialog or tool window, in pixels of its inside."""
    window = _wait_dialog(session, title)
    left, top, _, _ = desktop.window_place(window)
    desktop.click(left + x, top + y, button)


def icon_swatch(session):
    """Clicks the icon editor's colour swatch, which opens the colour dialog."""
    desktop.click(*_icon_editor_point(session, ICON_SWATCH_LEFT + 8, ICON_SWATCH_TOP + 8))


def expect_windows(session, title, count):
    """After a moment for the desktop to settle, exactly that many windows of the title show
    (the main window counts for its own title)."""
    time.sleep(1)
    found = desktop.windows_named(title)
    if len(found) != count:
        raise StepFailed(f'{len(found)} windows "{title}" show, expected {count}')


def expect_above_main(session, title, active):
    """The window of that title lies above the main window, and (when asked) has the keyboard."""
    time.sleep(1)
    window = _wait_dialog(session, title)
    order = desktop.stacking_order()
    if window not in order or session.main not in order or order.index(window) < order.index(session.main):
        raise StepFailed(f'the window "{title}" lies under the main window')
    if active and desktop.active_window() != window:
        raise StepFailed(f'the window "{title}" does not have the keyboard')


def expect_clear_of_canvas(session, title, width, height):
    """The window of that title covers neither the tool bar nor the canvas's top-left
    width x height pixels."""
    left, top, inside_width, inside_height = desktop.window_place(_wait_dialog(session, title))
    right, bottom = left + inside_width, top + inside_height
    main_left, main_top, _, _ = desktop.window_place(session.main)
    canvas_right, canvas_bottom = session.canvas_point(width, height)
    if left < canvas_right and top < canvas_bottom and right > main_left and bottom > main_top:
        raise StepFailed(f'the window "{title}" at ({left}, {top}) - ({right}, {bottom}) covers the tool bar '
                         f'or the canvas up to ({canvas_right}, {canvas_bottom})')


def expect_gone(session, title):
    desktop.wait_until(lambda: not session.dialogs(title), WINDOW_WAIT, f'no window "{title}"')


def expect_running(session):
    time.sleep(1)
    if not session.running():
        raise StepFailed(f"the program ended (status {session.process.returncode}); it should still run")
    if not main_windows():
        raise StepFailed("the program runs with no main window showing")


def expect_exit(session):
    try:
        desktop.wait_until(lambda: not session.running(), WINDOW_WAIT, "the program to end")
    except desktop.Timeout as error:
        windows = main_windows() + desktop.windows_named("Icon Editor")
        raise StepFailed(f"{error}; it still runs with {len(windows)} of its windows showing") from None


def expect_files(session, *wanted):
    """Pairs of a file name and whether the folder holds that file."""
    time.sleep(0.5)
    for name, present in wanted:
        if os.path.exists(session.path(name)) != present:
            raise StepFailed(f"{name} is {'missing' if present else 'written'}")


def expect_settings(session, *lines):
    """velmora.ini holds these lines (None: any value), each ending in CR LF."""
    expect_settings_in(session, "velmora.ini", lines)


def expect_settings_in(session, name, lines):
    """The settings file of that name holds these lines (None: any value), each ending in CR LF."""
    with open(session.path(name), "rb") as file:
        data = file.read()
    found = data.split(b"\r\n")
    if found[-1] != b"" or len(found) - 1 != len(lines):
        raise StepFailed(f"{name} is not {len(lines)} CR LF lines: {data!r}")
    for number, (wanted, got) in enumerate(zip(lines, found), 1):
        if wanted is not None and got.decode() != wanted:
            raise StepFailed(f"{name} line {number} is {got.decode()!r}, expected {wanted!r}")


def expect_title(session, title):
    """Exactly one main window shows, with that whole title."""
    def settled():
        windows = main_windows()
        return len(windows) == 1 and desktop.window_title(windows[0]) == title
    try:
        desktop.wait_until(settled, 5, f'the main window titled "{title}"')
    except desktop.Timeout:
        found = [desktop.window_title(window) for window in main_windows()]
        raise StepFailed(f"the main windows show the titles {found}, expected only {title!r}") from None


def expect_same_elsewhere(session, png, bmp):
    """Another program (ImageMagick) reads the PNG file with the same pixels as the BMP file."""
    convert = shutil.which("convert")
    if not convert:
        raise StepFailed("ImageMagick's convert is missing (scripts/setup.sh installs it)")
    ppm = session.path(png + ".ppm")
    subprocess.run([convert, session.path(png), "ppm:" + ppm], check=True)
    if pictures.read_ppm(ppm).rows != pictures.read_bmp(session.path(bmp)).rows:
        raise StepFailed(f"{png} as ImageMagick reads it differs from {bmp}")


def _picture(session, name):
    if name in session.pictures:
        return session.pictures[name]
    return pictures.read_picture_file(session.path(name))


def expect_picture(session, name, *checks):
    """Judges a saved BMP or icon file (or a picture taken from the clipboard or the screen) by
    checks: ("size", w, h); ("pixel", x, y, colour); ("all", colour, left, top, right, bottom):
    every pixel of the rectangle; ("some", colour, left, top, right, bottom, least): at least
    that many; ("others", colour, left, top, right, bottom, least): at least that many not."""
    picture = _picture(session, name)
    for check in checks:
        kind, arguments = check[0], check[1:]
        if kind == "size":
            if (picture.width, picture.height) != arguments:
                raise StepFailed(f"{name} is {picture.width} x {picture.height}, expected {arguments[0]} x {arguments[1]}")
        elif kind == "pixel":
            x, y, colour = arguments
            if picture.pixel(x, y) != colour:
                raise StepFailed(f"{name} has {picture.pixel(x, y)} at ({x}, {y}), expected {colour}")
        elif kind == "all":
            colour, rect = arguments[0], arguments[1:]
            others = picture.others(colour, *rect)
            if others:
                raise StepFailed(f"{name}: {others} pixels of {rect} are not {colour}")
        elif kind == "some":
            colour, rect, least = arguments[0], arguments[1:5], arguments[5]
            found = picture.count(colour, *rect)
            if found < least:
                raise StepFailed(f"{name}: {found} pixels of {rect} are {colour}, expected at least {least}")
        elif kind == "others":
            colour, rect, least = arguments[0], arguments[1:5], arguments[5]
            found = picture.others(colour, *rect)
            if found < least:
                raise StepFailed(f"{name}: {found} pixels of {rect} are not {colour}, expected at least {least}")
        else:
            raise ValueError(f"unknown picture check {kind}")


def expect_same(session, first, second):
    a, b = _picture(session, first), _picture(session, second)
    if a.rows != b.rows:
        raise StepFailed(f"{first} and {second} differ")


KINDS = {name: function for name, function in globals().items()
         if callable(function) and not name.startswith("_") and function.__module__ == __name__
         and name not in ("Session", "StepFailed", "main_windows")}
KINDS["type"] = type_text
KINDS["open"] = open_file
