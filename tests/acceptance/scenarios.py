"""The scenarios: each a name and a list of steps (see steps.py for the kinds). Canvas points are
picture pixels of the unscrolled canvas at X1; the default picture is 505 x 337, white."""

from steps import BLACK, WHITE

W, H = 505, 337
RED = (255, 0, 0)
BLUE = (0, 0, 255)
CYAN = (0, 255, 255)

# Menu commands through the keyboard, as a user without the mouse reaches them. Exit has no
# mnemonic: it is the File menu's last item.
EXIT = ("key", "alt+f", "Up", "Return")
SAVE = ("key", "alt+f", "s")
SETTINGS_WRITTEN = ("expect_files", ("velmora.ini", True), ("stamp.dat", True))
NOTHING_WRITTEN = ("expect_files", ("velmora.ini", False), ("stamp.dat", False))
# Fifteen lines; what a fresh start writes after the corner rounding: fill mode 1, no point,
# the left colour never set, white, red and blue, a black fill, pen width 1, solid, no stamping
# on drag, spray 1 and 1.
UNTITLED = "Untitled \u2013 Velmora"
DEFAULT_SETTINGS = ("expect_settings", None, None, "1", "", "", "", "16777215", "255", "16711680",
                    "0", "1", "0", "0", "1", "1")


def white_outside(left, top, right, bottom):
    """Checks that the picture is white everywhere outside the rectangle."""
    return (("all", WHITE, 0, 0, W, top), ("all", WHITE, 0, bottom, W, H),
            ("all", WHITE, 0, top, left, bottom), ("all", WHITE, right, top, W, bottom))


# Every line set: rounding 30 x 40, fill mode 0, the point (100, 120), the four button colours,
# a grey fill, pen width 5, vertical lines, stamping on drag, spray 7 and 9.
HAND_SETTINGS = ["30", "40", "0", "100", "120", "255", "65280", "16711680", "0", "8421504", "5", "3", "1", "7", "9"]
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
        ("expect_running",), ("expect_title", UNTITLED), NOTHING_WRITTEN,
    ]},
    # A settings file written by hand comes back unchanged through a start and an Exit.
    {"name": "settings_round_trip", "steps": [
        ("start", None, HAND_SETTINGS),
        EXIT, ("answer", "Velmora", "alt+n"), ("expect_exit",),
        ("expect_settings", *HAND_SETTINGS),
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
    *[{"name": f"text_escape_then_plain_moves_{name}", "steps": [
        ("start",),
        ("tool", 7), ("click", 100, 60),
        ("answer", "Velmora", "Escape"),
        ("tool", button), SWEEP,
        ("canvas_shot", "screen", W, H), ("expect_picture", "screen", ("all", WHITE, 0, 0, W, H)),
        SAVE, ("save_as", "moved.bmp"),
        ("expect_picture", "moved.bmp", ("all", WHITE, 0, 0, W, H)),
    ]} for button, name in ((1, "freehand"), (2, "line"), (4, "spray"), (10, "select"))],
    # Exit with unsaved icon changes, then Cancel in the icon editor: nothing ends, nothing is
    # written, and the main window's own close still asks.
    {"name": "exit_cancelled_by_icon_editor", "steps": [
        ("start",),
        ("key", "ctrl+i"), ("wait_window", "Icon Editor"),
        ("icon_cell", 5, 5),
        ("focus_main",), EXIT,
        ("answer", "Velmora", "alt+n"),
        ("answer", "Velmora", "Escape"),
        ("expect_running",), ("expect_windows", "Icon Editor", 1), ("expect_title", UNTITLED),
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
    # Stamps: one from the library window, one from a picture file through the Open dialog.
    {"name": "stamp_from_library", "steps": [
        ("start",),
        ("key", "ctrl+m"), ("click_in", "Stamp Tool Options", 212, 16),
        ("click_in", "Load new stamp", 16, 16), ("expect_gone", "Load new stamp"),
        ("click_in", "Stamp Tool Options", 212, 92), ("expect_gone", "Stamp Tool Options"),
        ("tool", 11), ("click", 200, 150),
        SAVE, ("save_as", "stamped.bmp"),
        ("expect_picture", "stamped.bmp", ("others", WHITE, 184, 134, 250, 200, 50),
         ("all", WHITE, 0, 0, W, 120)),
        EXIT, ("answer", "Velmora", "alt+n"), ("expect_exit",), SETTINGS_WRITTEN,
        ("expect_picture", "stamp.dat", ("size", 32, 32)),
    ]},
    {"name": "stamp_from_picture_file", "steps": [
        ("make_picture", "red.bmp", 20, 20, RED),
        ("start",),
        ("key", "ctrl+m"), ("click_in", "Stamp Tool Options", 212, 40), ("open", "red.bmp"),
        ("click_in", "Stamp Tool Options", 212, 92), ("expect_gone", "Stamp Tool Options"),
        ("tool", 11), ("click", 200, 150),
        SAVE, ("save_as", "stamped.bmp"),
        ("expect_picture", "stamped.bmp", ("some", RED, 180, 130, 240, 190, 400), ("all", WHITE, 0, 0, W, 120)),
        EXIT, ("answer", "Velmora", "alt+n"), ("expect_exit",), SETTINGS_WRITTEN,
        ("expect_picture", "stamp.dat", ("size", 20, 20), ("all", RED, 0, 0, 20, 20)),
    ]},
    # The clipboard, with xclip as the other program.
    {"name": "copy_to_another_program", "steps": [
        ("make_picture", "box.bmp", W, H, WHITE, (60, 60, 100, 100, RED)),
        ("start", "box.bmp"),
        ("tool", 10), ("drag", [(50, 50), (100, 90), (150, 120)]),
        ("key", "ctrl+c"), ("clip_out", "copied"),
        ("expect_picture", "copied", ("size", 100, 70), ("all", RED, 10, 10, 50, 50), ("pixel", 5, 5, WHITE),
         ("pixel", 60, 60, WHITE)),
    ]},
    {"name": "paste_from_another_program", "steps": [
        ("make_picture", "blue.bmp", 40, 30, BLUE),
        ("start",),
        ("clip_in", "blue.bmp"), ("key", "ctrl+v"), ("click", 200, 150),
        SAVE, ("save_as", "pasted.bmp"),
        ("expect_picture", "pasted.bmp", ("some", BLUE, 150, 100, 300, 250, 1200), ("all", WHITE, 0, 0, W, 90)),
    ]},
    # What another program left on the clipboard before the start can be pasted at once.
    {"name": "paste_what_was_there_before_the_start", "steps": [
        ("make_picture", "blue.bmp", 40, 30, BLUE),
        ("clip_in", "blue.bmp"),
        ("start",),
        ("key", "ctrl+v"), ("click", 200, 150),
        SAVE, ("save_as", "pasted.bmp"),
        ("expect_picture", "pasted.bmp", ("some", BLUE, 150, 100, 300, 250, 1200), ("all", WHITE, 0, 0, W, 90)),
    ]},
    # Flips, invert and clear, from the Image and Edit menus.
    {"name": "flip_horizontal_and_invert", "steps": [
        ("make_picture", "box.bmp", W, H, WHITE, (60, 60, 100, 100, RED)),
        ("start", "box.bmp"),
        ("key", "alt+i", "h"), ("key", "shift+F1"),
        SAVE, ("save_as", "flipped.bmp"),
        ("expect_picture", "flipped.bmp", ("all", CYAN, W - 100, 60, W - 60, 100), ("all", BLACK, 0, 0, W, 60),
         ("all", BLACK, 0, 60, W - 100, H)),
    ]},
    {"name": "flip_vertical_and_clear", "steps": [
        ("make_picture", "box.bmp", W, H, WHITE, (60, 60, 100, 100, RED)),
        ("start", "box.bmp"),
        ("key", "alt+i", "v"),
        SAVE, ("save_as", "flipped.bmp"),
        ("expect_picture", "flipped.bmp", ("all", RED, 60, H - 100, 100, H - 60), ("all", WHITE, 0, 0, W, H - 100)),
        ("key", "alt+e", "l"),
        SAVE, ("save_as", "cleared.bmp"),
        ("expect_picture", "cleared.bmp", ("size", W, H), ("all", WHITE, 0, 0, W, H)),
    ]},
    # Open and Save As through the real file dialog give back the same pixels.
    {"name": "open_and_save", "steps": [
        ("make_picture", "boxes.bmp", 120, 80, WHITE, (10, 10, 40, 30, RED), (60, 40, 100, 70, BLUE)),
        ("start",),
        ("key", "ctrl+o"), ("open", "boxes.bmp"),
        SAVE, ("save_as", "again.bmp"),
        ("expect_same", "again.bmp", "boxes.bmp"),
    ]},
    # The title names the picture's file and marks changes not yet saved.
    {"name": "title_follows_the_picture", "steps": [
        ("make_picture", "boxes.bmp", 120, 80, WHITE, (10, 10, 40, 30, RED)),
        ("start",), ("expect_title", UNTITLED),
        ("tool", 1), ("drag", [(10, 10), (60, 60)]), ("expect_title", "Untitled* \u2013 Velmora"),
        SAVE, ("save_as", "drawn.bmp"), ("expect_title", "drawn.bmp \u2013 Velmora"),
        ("tool", 1), ("drag", [(10, 60), (60, 10)]), ("expect_title", "drawn.bmp* \u2013 Velmora"),
        ("key", "ctrl+o"), ("answer", "Velmora", "alt+n"), ("open", "boxes.bmp"),
        ("expect_title", "boxes.bmp \u2013 Velmora"),
    ]},
    # Open over a drawing not yet saved asks first: Cancel keeps the drawing and shows no Open
    # dialog, Yes saves it before the Open dialog, No opens without saving.
    {"name": "open_over_unsaved_drawing_asks", "steps": [
        ("make_picture", "boxes.bmp", 120, 80, WHITE, (10, 10, 40, 30, RED), (60, 40, 100, 70, BLUE)),
        ("start",),
        ("tool", 1), ("drag", [(10, 10), (60, 60)]),
        ("key", "ctrl+o"), ("answer", "Velmora", "Escape"),
        ("expect_windows", "Open", 0),
        ("key", "ctrl+o"), ("answer", "Velmora", "alt+y"), ("save_as", "kept.bmp"),
        ("open", "boxes.bmp"),
        ("expect_picture", "kept.bmp", ("size", W, H), ("pixel", 35, 35, BLACK)),
        ("tool", 1), ("drag", [(10, 60), (60, 10)]),
        ("key", "ctrl+o"), ("answer", "Velmora", "alt+n"), ("open", "kept.bmp"),
        SAVE, ("save_as", "reopened.bmp"),
        ("expect_same", "reopened.bmp", "kept.bmp"),
    ]},
    # A name ending in ".png" saves a PNG that another program reads with the same pixels.
    {"name": "save_png", "steps": [
        ("start",),
        ("tool", 1), ("drag", [(10, 10), (60, 60), (200, 30)], 1), ("drag", [(20, 200), (300, 100)]),
        SAVE, ("save_as", "drawn.png"),
        SAVE, ("save_as", "drawn.bmp"),
        ("expect_same_elsewhere", "drawn.png", "drawn.bmp"),
    ]},
    # Started as the menu entry starts it, the settings and the stamp live in the user's
    # configuration folder, which is made when missing: nothing lands in the current folder, and
    # the next such start reads them back.
    {"name": "menu_entry_keeps_settings_in_the_configuration_folder", "steps": [
        ("start_from_menu",),
        EXIT, ("answer", "Velmora", "alt+n"), ("expect_exit",),
        NOTHING_WRITTEN,
        ("expect_files", ("config/velmora/velmora.ini", True), ("config/velmora/stamp.dat", True)),
        ("write_settings", "config/velmora/velmora.ini", HAND_SETTINGS),
        ("start_from_menu",),
        EXIT, ("answer", "Velmora", "alt+n"), ("expect_exit",),
        NOTHING_WRITTEN,
        ("expect_settings_in", "config/velmora/velmora.ini", HAND_SETTINGS),
    ]},
    # The icon editor: its own Save As and Open, its colour dialog and its close question.
    {"name": "icon_editor_save_and_open", "steps": [
        ("start",),
        ("key", "ctrl+i"), ("icon_cell", 0, 0), ("icon_cell", 31, 31),
        ("key", "alt+f", "a"), ("save_as", "cells.ico"),
        ("expect_picture", "cells.ico", ("size", 32, 32), ("pixel", 0, 0, BLACK), ("pixel", 31, 31, BLACK),
         ("all", WHITE, 1, 1, 31, 31)),
        ("icon_cell", 10, 10), ("focus", "Icon Editor"), ("key", "ctrl+o"), ("open", "cells.ico"),
        ("focus", "Icon Editor"), ("key", "alt+f", "a"), ("save_as", "reopened.ico"),
        ("expect_same", "reopened.ico", "cells.ico"),
        ("focus", "Icon Editor"), ("key", "alt+F4"), ("expect_gone", "Icon Editor"), ("expect_running",),
        NOTHING_WRITTEN,
    ]},
    {"name": "icon_editor_colour_and_close_question", "steps": [
        ("start",),
        ("key", "ctrl+i"), ("icon_cell", 3, 3),
        ("icon_swatch",), ("answer", "Select Color", "Escape"),
        ("focus", "Icon Editor"), ("key", "alt+F4"), ("answer", "Velmora", "Escape"),
        ("expect_windows", "Icon Editor", 1),
        ("focus", "Icon Editor"), ("key", "alt+F4"), ("answer", "Velmora", "alt+n"),
        ("expect_gone", "Icon Editor"), ("expect_running",), NOTHING_WRITTEN,
    ]},
    # The icon editor opens clear of the tool bar and the canvas, gets the keyboard back from its
    # own dialogs and stays above the main window when that is clicked.
    {"name": "icon_editor_stays_above_the_main_window", "steps": [
        ("start",),
        ("key", "ctrl+i"), ("wait_window", "Icon Editor"),
        ("expect_clear_of_canvas", "Icon Editor", 300, 200),
        ("icon_swatch",), ("answer", "Select Color", "Escape"),
        ("expect_above_main", "Icon Editor", True),
        ("focus", "Icon Editor"), ("key", "ctrl+o"), ("answer", "Open", "Escape"),
        ("expect_above_main", "Icon Editor", True),
        ("tool", 1), ("click", 50, 50),
        ("expect_above_main", "Icon Editor", False),
    ]},
    # Resize scales the picture, Attributes changes the canvas and keeps the picture.
    {"name": "resize", "steps": [
        ("make_picture", "box.bmp", W, H, WHITE, (0, 0, 250, 170, RED)),
        ("start", "box.bmp"),
        ("key", "ctrl+r"), ("focus", "Resize"), ("key", "ctrl+a"), ("type", "202"), ("key", "Tab", "ctrl+a"),
        ("type", "135"), ("answer", "Resize", "Return"),
        SAVE, ("save_as", "resized.bmp"),
        ("expect_picture", "resized.bmp", ("size", 202, 135), ("all", RED, 0, 0, 95, 63), ("all", WHITE, 105, 72, 202, 135)),
    ]},
    {"name": "attributes", "steps": [
        ("make_picture", "box.bmp", W, H, WHITE, (60, 60, 100, 100, RED)),
        ("start", "box.bmp"),
        ("key", "ctrl+a"), ("focus", "Attributes"), ("key", "ctrl+a"), ("type", "300"), ("key", "Tab", "ctrl+a"),
        ("type", "80"), ("answer", "Attributes", "Return"),
        SAVE, ("save_as", "cropped.bmp"),
        ("expect_picture", "cropped.bmp", ("size", 300, 80), ("all", RED, 60, 60, 100, 80), ("all", WHITE, 0, 0, 300, 60)),
    ]},
    # Zoom X2 doubles the picture; the wheel scrolls the canvas, and drawing lands scrolled.
    {"name": "zoom_and_scroll", "steps": [
        ("start",),
        ("tool", 2), ("drag", [(10, 10), (30, 10)]),
        ("key", "alt+z", "Down", "Return"),
        ("canvas_shot", "screen", W, H),
        ("expect_picture", "screen", ("some", BLACK, 20, 20, 62, 22, 40), ("all", WHITE, 0, 30, W, H)),
        SAVE, ("save_as", "zoomed.bmp"),
        ("expect_picture", "zoomed.bmp", ("size", 2 * W, 2 * H), ("some", BLACK, 20, 20, 62, 22, 40)),
        ("wheel", 200, 200, 5, 2), ("wheel", 200, 200, 7, 3),
        ("drag", [(100, 100), (140, 100)]),
        SAVE, ("save_as", "scrolled.bmp"),
        # Two notches down scroll 2 x 33 pixels, three notches right 3 x 50.
        ("expect_picture", "scrolled.bmp", ("some", BLACK, 100 + 150, 98 + 66, 141 + 150, 103 + 66, 40),
         ("all", WHITE, 0, 100, 240, 200)),
    ]},
]
