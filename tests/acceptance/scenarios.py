"""The scenarios: each a name and a list of steps (see steps.py for the kinds). Canvas points are
picture pixels of the unscrolled canvas at X1; the default picture is 505 x 337, white."""

from steps import BLACK, WHITE

W, H = 505, 337
RED = (255, 0, 0)

# Menu commands through the keyboard, as a user without the mouse reaches them. Exit has no
# mnemonic: it is the File menu's last item.
EXIT = ("key", "alt+f", "Up", "Return")
SAVE = ("key", "alt+f", "s")
SETTINGS_WRITTEN = ("expect_files", ("velmora.ini", True), ("stamp.dat", True))
NOTHING_WRITTEN = ("expect_files", ("velmora.ini", False), ("stamp.dat", False))
# Fifteen lines; the defaults a fresh start writes: corner rounding 16 16, fill mode 1, no
# point, black left colour unset, white, red, blue, black fill, pen width 1, solid, no stamping
# on drag, spray 1 and 1.
DEFAULT_SETTINGS = ("expect_settings", None, None, "1", "", "", "", "16777215", "255", "16711680",
                    "0", "1", "0", "0", "1", "1")


def white_outside(left, top, right, bottom):
    """Checks that the picture is white everywhere outside the rectangle."""
    return (("all", WHITE, 0, 0, W, top), ("all", WHITE, 0, bottom, W, H),
            ("all", WHITE, 0, top, left, bottom), ("all", WHITE, right, top, W, bottom))


# Plain moves across the whole canvas, no button down.
SWEEP = ("move", [(30, 320), (150, 250), (260, 170), (380, 90), (480, 40), (250, 300), (60, 200)])

SCENARIOS = [
    {"name": "draw_and_undo", "steps": [
        ("start",),
        ("tool", 1),
        ("drag", [(20, 20), (120, 20), (220, 20)]),
        ("tool", 2),  # a tool choice is the point undo goes back to
        ("drag", [(20, 100), (220, 100)]),
        ("key", "ctrl+z"),
        SAVE, ("save_as", "undone.bmp"),
        ("expect_picture", "undone.bmp", ("size", W, H), ("some", BLACK, 20, 20, 221, 21, 190),
         ("all", WHITE, 0, 60, W, H)),
    ]},
    {"name": "exit_yes_saves_then_ends", "steps": [
        ("start",),
        ("tool", 1), ("drag", [(10, 10), (60, 60)]),
        EXIT, ("answer", "Velmora", "alt+y"), ("save_as", "at_exit.bmp"),
        ("expect_exit",),
        SETTINGS_WRITTEN, DEFAULT_SETTINGS,
        ("expect_picture", "at_exit.bmp", ("size", W, H), ("pixel", 35, 35, BLACK)),
    ]},
    {"name": "exit_no_writes_settings_and_ends", "steps": [
        ("start",),
        EXIT, ("answer", "Velmora", "alt+n"),
        ("expect_exit",),
        SETTINGS_WRITTEN, DEFAULT_SETTINGS,
    ]},
    {"name": "exit_cancel_stays", "steps": [
        ("start",),
        EXIT, ("answer", "Velmora", "Escape"),
        ("expect_running",), ("expect_windows", "Velmora", 1), NOTHING_WRITTEN,
    ]},
    # After the text tool's input box, moves with no button down draw nothing.
    {"name": "text_enter_then_plain_moves", "steps": [
        ("start",),
        ("tool", 7), ("click", 100, 60),
        ("answer", "Velmora", "H", "i", "Return"),
        ("tool", 1), SWEEP,
        SAVE, ("save_as", "moved.bmp"),
        # The waiting text may be placed at the click or dropped; everything else stays white.
        ("expect_picture", "moved.bmp", *white_outside(95, 55, 200, 100)),
    ]},
    {"name": "text_escape_then_plain_moves", "steps": [
        ("start",),
        ("tool", 7), ("click", 100, 60),
        ("answer", "Velmora", "Escape"),
        ("tool", 1), SWEEP,
        SAVE, ("save_as", "moved.bmp"),
        ("expect_picture", "moved.bmp", ("all", WHITE, 0, 0, W, H)),
    ]},
    # Exit with unsaved icon changes, then Cancel in the icon editor: nothing ends, nothing is
    # written, and the main window's own close still asks.
    {"name": "exit_cancelled_by_icon_editor", "steps": [
        ("start",),
        ("key", "ctrl+i"), ("wait_window", "Icon Editor"),
        ("icon_cell", 5, 5),
        ("focus_main",), EXIT,
        ("answer", "Velmora", "alt+n"),
        ("answer", "Velmora", "Escape"),
        ("expect_running",), ("expect_windows", "Icon Editor", 1), ("expect_windows", "Velmora", 1),
        NOTHING_WRITTEN,
        ("focus_main",), ("key", "alt+F4"),
        ("answer", "Velmora", "Escape"),
        ("expect_running",), NOTHING_WRITTEN,
    ]},
    # The option windows, each opened by its shortcut and answered with its OK button.
    {"name": "spray_options", "steps": [
        ("start",),
        ("key", "ctrl+p"), ("click_in", "Spray Tool options", 100, 24), ("key", "End"),
        ("click_in", "Spray Tool options", 29, 80), ("key", "End"),
        ("answer", "Spray Tool options", "Return"),
        ("tool", 4), ("drag", [(200, 150), (210, 150)]),
        EXIT, ("answer", "Velmora", "alt+n"), ("expect_exit",),
        ("expect_settings", *[None] * 13, "15", "20"),
    ]},
    {"name": "box_options", "steps": [
        ("start",),
        ("key", "ctrl+b"), ("click_in", "Rectangle Options", 96, 68), ("key", "End"),
        ("click_in", "Rectangle Options", 96, 124), ("key", "End"),
        ("answer", "Rectangle Options", "Return"),
        ("tool", 6), ("drag", [(100, 100), (300, 250)]),
        SAVE, ("save_as", "rounded.bmp"),
        # Solid black by default; the rounded corner leaves the box's corner white.
        ("expect_picture", "rounded.bmp", ("pixel", 100, 100, WHITE), ("pixel", 200, 175, BLACK),
         ("pixel", 200, 101, BLACK)),
        EXIT, ("answer", "Velmora", "alt+n"), ("expect_exit",),
        ("expect_settings", "200", "200", *[None] * 13),
    ]},
    {"name": "fill_options", "steps": [
        ("start",),
        ("key", "ctrl+f"), ("click_in", "Fill options", 20, 16),
        ("answer", "Fill options", "Return"),
        EXIT, ("answer", "Velmora", "alt+n"), ("expect_exit",),
        ("expect_settings", None, None, "0", *[None] * 12),
    ]},
    {"name": "text_font_and_input_box", "steps": [
        ("start",),
        ("key", "ctrl+t"), ("focus", "Select Font"), ("key", "alt+s", "ctrl+a"), ("type", "36"),
        ("answer", "Select Font", "Return"),
        ("tool", 7), ("click", 100, 100), ("answer", "Velmora", "H", "I", "Return"),
        ("click", 100, 100),
        SAVE, ("save_as", "text.bmp"),
        ("expect_picture", "text.bmp", ("some", BLACK, 90, 90, 300, 200, 250)),
    ]},
]
