#!/usr/bin/python3
"""Checks that the includes of src/ and server/ follow the layers of the house.

Each layer of src/ uses only the ones listed before it in LAYERS. A header never includes a later layer; the few
calls against the order (a screen reporting to the board, a widget opening a screen) live in .cpp files of the
layers from app/widgets on. Features may include each other's headers, but their headers form no cycle. Only the
engine sees SDL, curl and Beast, only the toolkit's bridge/jni/ sees jni.h, and server/ includes nothing of src/.

Prints one line for each include out of place and exits non-zero when there is one.
"""

import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]

# Folders of src/, earliest first; folders on one line form one layer.
LAYERS = [
    ["engine"],
    ["toolkit"],
    ["data"],
    ["api/records"],
    ["app/widgets"],
    ["api/client"],
    ["events", "settlement", "daily", "items", "shop", "friends", "love"],
    ["board"],
    ["app/menu", "app/scenes", "app/resources", "app"],
]
FIRST_LATE_CALLER = 4  # app/widgets: from here on a .cpp file may call a later layer
FEATURES = set(LAYERS[6])
LIBRARIES = re.compile(r"^(SDL2?/|SDL[_.]|curl/|boost/)")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)


def folder_of(path):
    """The layer folder that a path under src/ belongs to, or None."""
    best = None
    for folders in LAYERS:
        for folder in folders:
            if (path == folder or path.startswith(folder + "/")) and (best is None or len(folder) > len(best)):
                best = folder
    return best


def layer_of(folder):
    for index, folders in enumerate(LAYERS):
        if folder in folders:
            return index
    return None


def includes(file):
    text = file.read_text(encoding="utf-8", errors="replace")
    return [(match.group(1), match.group(2)) for match in INCLUDE.finditer(text)]


def check_src(faults):
    headers = {}
    for file in sorted((ROOT / "src").rglob("*")):
        if file.suffix not in (".h", ".cpp"):
            continue
        relative = file.relative_to(ROOT / "src").as_posix()
        own = folder_of(relative)
        if own is None:
            continue
        own_layer = layer_of(own)
        for kind, name in includes(file):
            where = f"src/{relative}: {kind}{name}"
            if kind == "<" and LIBRARIES.match(name) and own != "engine":
                faults.append(f"{where}: only the engine sees SDL, curl and Beast")
            if kind == "<" and name == "jni.h" and not relative.startswith("toolkit/bridge/jni/"):
                faults.append(f"{where}: only toolkit/bridge/jni/ includes jni.h")
            if kind != '"':
                continue
            other = folder_of(name)
            if other is None:
                continue
            other_layer = layer_of(other)
            if other_layer <= own_layer:
                if file.suffix == ".h" and own in FEATURES and other in FEATURES and other != own:
                    headers.setdefault(relative, set()).add(name)
                continue
            if file.suffix == ".h":
                faults.append(f"{where}: a header includes a later layer ({other} after {own})")
            elif own_layer < FIRST_LATE_CALLER:
                faults.append(f"{where}: {own} calls nothing of a later layer ({other})")
        if file.suffix == ".h" and own in FEATURES:
            headers.setdefault(relative, set())
    faults.extend(feature_cycles(headers))


def feature_cycles(edges):
    """Cycles among the headers of different features, each reported once."""
    faults = []
    state = {}
    stack = []

    def visit(node):
        state[node] = "open"
        stack.append(node)
        for nxt in sorted(edges.get(node, ())):
            if state.get(nxt) == "open":
                cycle = stack[stack.index(nxt):] + [nxt]
                faults.append("src/: the headers of features include each other: " + " -> ".join(cycle))
            elif nxt not in state:
                visit(nxt)
        stack.pop()
        state[node] = "done"

    for node in sorted(edges):
        if node not in state:
            visit(node)
    return faults


def check_server(faults):
    for file in sorted((ROOT / "server").rglob("*")):
        if file.suffix not in (".h", ".cpp"):
            continue
        for kind, name in includes(file):
            if kind == '"' and folder_of(name) is not None and not (file.parent / name).exists():
                faults.append(f"{file.relative_to(ROOT)}: {kind}{name}: the server includes nothing of src/")


def main():
    faults = []
    check_src(faults)
    check_server(faults)
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
