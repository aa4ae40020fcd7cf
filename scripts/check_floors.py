#!/usr/bin/env python3
"""Holds every #include under src/ against the floors of the program.

Each folder of src/ is a floor and sees only itself and the floors it stands on (and what those
stand on in turn); only the window floors see Qt Widgets. FLOORS below is the one table of that:
the README describes it and the check also holds the CMake link graph against it, so the build,
the includes and the text cannot drift apart. Exits 1 and names each include that breaks it.
"""
import argparse
import pathlib
import re
import subprocess
import sys

# folder: (the floors it stands on, whether it sees Qt Widgets)
FLOORS = {
    "platform/raster": ((), False),
    "platform/pictures": (("platform/raster",), False),
    "platform/services": (("platform/pictures",), False),
    "platform/qt": (("platform/services",), True),
    "model": (("platform/services",), False),
    "tools": (("model",), False),
    "commands": (("tools",), False),
    "lifecycle": (("commands",), False),
    "widgets": (("model",), True),
    "options": (("tools", "widgets"), True),
    "stamps": (("commands",), True),
    "iconedit": (("commands", "widgets"), True),
    "mainwindow": (("lifecycle", "options", "stamps", "iconedit", "widgets"), True),
    "desktop": (("platform/raster",), False),
    "app": (("mainwindow", "platform/qt", "desktop"), True),
}

# Print Support is built on Widgets: its dialogs are widgets too.
WIDGET_MODULES = ("QtWidgets", "QtPrintSupport")

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def below(folder):
    """Every floor `folder` may include from, itself included."""
    seen, todo = set(), [folder]
    while todo:
        floor = todo.pop()
        if floor not in seen:
            seen.add(floor)
            todo.extend(FLOORS[floor][0])
    return seen


def floor_of(path):
    """The floor a path under src/ belongs to: the longest folder of the table it lies in."""
    text = path.as_posix()
    owners = [f for f in FLOORS if text == f or text.startswith(f + "/")]
    return max(owners, key=len) if owners else None


def widget_headers(qt_headers):
    names = set()
    for module in WIDGET_MODULES:
        folder = qt_headers / module
        if not folder.is_dir():
            sys.exit(f"check_floors: no {folder}; name the Qt header folder with --qt-headers")
        names.update(p.name for p in folder.iterdir())
    return names


def include_faults(src, widget_names):
    faults = []
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        floor = floor_of(path.relative_to(src))
        if floor is None:
            faults.append(f"src/{path.relative_to(src).as_posix()}: in no floor of the table")
            continue
        seen = below(floor)
        sees_widgets = any(FLOORS[f][1] for f in seen)
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            bracket, name = match.groups()
            where = f"src/{path.relative_to(src).as_posix()}:{number}: {floor}"
            shown = f"<{name}>" if bracket == "<" else f'"{name}"'
            target = floor_of(pathlib.PurePosixPath(name)) if bracket == '"' else None
            if target is not None and target not in seen:
                faults.append(f"{where} includes {shown} from {target}, which is not below it")
            if not sees_widgets and (name.split("/")[0] in WIDGET_MODULES or name in widget_names):
                faults.append(f"{where} includes {shown}, a Qt Widgets header, below the window floors")
    return faults


def link_faults(cmake_lists):
    """The libraries of the build link exactly the floors of the table."""
    text = cmake_lists.read_text(encoding="utf-8")
    calls = re.findall(r"velmora_library\((velmora_\w+) ([\w/]+)([^)]*)\)", text)
    calls += [("velmora_app", "app", links)
              for links in re.findall(r"target_link_libraries\(velmora_app PUBLIC([^)]*)\)", text)]
    folders = {library: folder for library, folder, _ in calls}
    faults = []
    for library, folder, links in calls:
        stands_on, sees_widgets = FLOORS.get(folder, ((), False))
        linked = {folders[name] for name in links.split() if name in folders}
        if linked != set(stands_on):
            faults.append(f"CMakeLists.txt: {library} links {sorted(linked)}, the floor table says {sorted(stands_on)}")
        if "Qt6::Widgets" in links.split() and not sees_widgets:
            faults.append(f"CMakeLists.txt: {library} links Qt Widgets below the window floors")
    return faults


def default_qt_headers():
    try:
        out = subprocess.run(["qtpaths6", "--query", "QT_INSTALL_HEADERS"], capture_output=True, text=True, check=True)
    except (OSError, subprocess.CalledProcessError):
        sys.exit("check_floors: qtpaths6 did not answer; name the Qt header folder with --qt-headers")
    return out.stdout.strip()


def main():
    root = pathlib.Path(__file__).resolve().parent.parent
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--src", type=pathlib.Path, default=root / "src")
    parser.add_argument("--qt-headers", type=pathlib.Path)
    args = parser.parse_args()
    qt_headers = args.qt_headers or pathlib.Path(default_qt_headers())
    faults = include_faults(args.src, widget_headers(qt_headers))
    faults += link_faults(args.src.parent / "CMakeLists.txt")
    for fault in faults:
        print(fault)
    if faults:
        return 1
    print(f"floors kept: {len(FLOORS)} floors")
    return 0


if __name__ == "__main__":
    sys.exit(main())
