"""The X desktop as a user meets it: windows found by their titles, real input through XTest
(xdotool), screenshots (import) and another program on the clipboard (xclip)."""

import re
import subprocess
import time

# Input goes through a loaded machine's X server and Qt's event loop; a short pause after each
# input lets the program take it before the next one arrives.
SETTLE = 0.15


class Timeout(Exception):
    pass


def run(*args, stdin=None, timeout=30):
    result = subprocess.run(args, input=stdin, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                            check=False, timeout=timeout)
    return result.stdout


def wait_until(condition, timeout, what):
    """Polls the condition until it gives something true, and returns that."""
    end = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > end:
            raise Timeout(f"waited {timeout:g} s for {what}")
        time.sleep(0.1)


def windows_named(title):
    """The visible windows whose whole title is the given one, oldest first."""
    return windows_titled("^" + re.escape(title) + "$")


def windows_titled(pattern):
    """The visible windows whose title matches the regular expression, oldest first."""
    found = run("xdotool", "search", "--onlyvisible", "--name", pattern)
    return [int(line) for line in found.split()]


def window_title(window):
    return run("xdotool", "getwindowname", str(window)).decode().rstrip("\n")


def window_place(window):
    """The window's inside (without the window manager's frame): left, top, width, height on
    the screen. xwininfo, because xdotool counts a reparenting manager's frame twice."""
    info = run("xwininfo", "-id", str(window)).decode()
    number = lambda label: int(re.search(label + r":\s+(-?\d+)", info).group(1))
    return (number("Absolute upper-left X"), number("Absolute upper-left Y"),
            number("Width"), number("Height"))


def active_window():
    found = run("xdotool", "getactivewindow").split()
    return int(found[0]) if found else None


def stacking_order():
    """The managed windows from the bottom of the stack to the top."""
    listed = run("xprop", "-root", "_NET_CLIENT_LIST_STACKING").decode()
    return [int(number, 16) for number in re.findall(r"0x[0-9a-fA-F]+", listed)]


def activate(window):
    run("xdotool", "windowactivate", "--sync", str(window))
    time.sleep(SETTLE)


def key(*names):
    for name in names:
        run("xdotool", "key", "--clearmodifiers", name)
        time.sleep(SETTLE)


def type_text(text):
    run("xdotool", "type", "--delay", "30", text)
    time.sleep(SETTLE)


def move(x, y):
    run("xdotool", "mousemove", str(x), str(y))
    time.sleep(0.03)


def press(button):
    run("xdotool", "mousedown", str(button))
    time.sleep(0.05)


def release(button):
    run("xdotool", "mouseup", str(button))
    time.sleep(SETTLE)


def click(x, y, button=1):
    move(x, y)
    press(button)
    release(button)


def turn_wheel(button):
    run("xdotool", "click", str(button))
    time.sleep(SETTLE)


def screenshot(window, path):
    """Saves what the window shows (the whole screen for window "root") as an 8-bit PPM."""
    run("import", "-window", str(window), "-depth", "8", "ppm:" + path)


def clipboard_in(path, mime):
    """Another program takes the clipboard with the file's bytes; xclip stays in the foreground
    (-quiet) to serve them, and is returned so that it can be ended by its process id."""
    with open(path, "rb") as data:
        return subprocess.Popen(["xclip", "-quiet", "-selection", "clipboard", "-t", mime, "-i"], stdin=data,
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def clipboard_out(mime):
    return run("xclip", "-selection", "clipboard", "-t", mime, "-o")


def clipboard_types():
    return run("xclip", "-selection", "clipboard", "-t", "TARGETS", "-o").decode(errors="replace").split()
