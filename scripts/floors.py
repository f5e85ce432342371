#!/usr/bin/env python3
"""Checks that the sources stand on their floors: an #include "..." under
src/ may run to the same floor or down, never up, and the folders it links
form no loop (not even between folders of one floor). Below the platform's
floor there is nothing but the C++ library: only platform/ and main.cpp
include SDL or the operating system's headers.

    scripts/floors.py [SRC]      # the tree to check, src/ beside this script by default
    scripts/floors.py --self-test

From the bottom: platform/; screen/, text/, music/; ground/; the folders of
scenes/; frame/; main.cpp. A folder the table does not know fails the check
until it is given a floor.
"""

import re
import sys
import tempfile
from pathlib import Path

FLOORS = {
    "platform": 0,
    "screen": 1, "text": 1, "music": 1,
    "ground": 2,
    "scenes/*": 3,
    "frame": 4,
    "main.cpp": 5,
}

INCLUDE = re.compile(r'^[ \t]*#[ \t]*include[ \t]*"([^"]+)"', re.MULTILINE)
SYSTEM_INCLUDE = re.compile(r'^[ \t]*#[ \t]*include[ \t]*<([^>]+)>', re.MULTILINE)
# The C++ library's headers are bare names (<vector>, <cstdint>); SDL's and
# the system's have a suffix or a folder (<SDL.h>, <sys/stat.h>).
STANDARD_HEADER = re.compile(r"^[a-z_]+$")
MAY_INCLUDE_SYSTEM = {"platform", "main.cpp"}
SOURCE_SUFFIXES = (".h", ".cpp")


def folder_of(relative):
    """The folder a path under src/ belongs to: its first part, or its first
    two for scenes/ (each scene folder is a folder of its own)."""
    parts = Path(relative).parts
    if parts[0] == "scenes" and len(parts) > 2:
        return "scenes/" + parts[1]
    return parts[0]


def floor_of(folder):
    if folder in FLOORS:
        return FLOORS[folder]
    if folder.startswith("scenes/"):
        return FLOORS["scenes/*"]
    return None


def loops(edges):
    """The groups of folders that reach each other (Tarjan), each sorted."""
    index, low, stack, on_stack, groups = {}, {}, [], set(), []

    def visit(node):
        index[node] = low[node] = len(index)
        stack.append(node)
        on_stack.add(node)
        for target in sorted(edges.get(node, ())):
            if target not in index:
                visit(target)
                low[node] = min(low[node], low[target])
            elif target in on_stack:
                low[node] = min(low[node], index[target])
        if low[node] == index[node]:
            group = []
            while True:
                member = stack.pop()
                on_stack.discard(member)
                group.append(member)
                if member == node:
                    break
            if len(group) > 1:
                groups.append(sorted(group))

    for node in sorted(edges):
        if node not in index:
            visit(node)
    return groups


def shortest_cycle(edges, group):
    """A shortest way from the group's first folder back to it, as the list
    of folders passed (first and last the same)."""
    start = group[0]
    came_from = {}
    frontier = [start]
    while frontier:
        following = []
        for node in frontier:
            for target in sorted(edges.get(node, ())):
                if target not in group or target in came_from:
                    continue
                came_from[target] = node
                if target == start:
                    way = [start]
                    while True:
                        way.append(came_from[way[-1]])
                        if way[-1] == start:
                            return way[::-1]
                following.append(target)
        frontier = following
    return [start]


def line_of(text, match):
    return text.count("\n", 0, match.start()) + 1


def check(src):
    """The faults of the tree under src, one line each."""
    src = Path(src)
    faults = []
    edges = {}      # folder -> folders it includes from
    examples = {}   # (folder, folder) -> the first include that links them
    for path in sorted(src.rglob("*")):
        if path.suffix not in SOURCE_SUFFIXES or not path.is_file():
            continue
        relative = path.relative_to(src).as_posix()
        source = folder_of(relative)
        source_floor = floor_of(source)
        if source_floor is None:
            faults.append(f"{relative}: the folder {source}/ has no floor")
            continue
        text = path.read_text(encoding="utf-8", errors="replace")
        if source not in MAY_INCLUDE_SYSTEM:
            for match in SYSTEM_INCLUDE.finditer(text):
                if not STANDARD_HEADER.match(match.group(1)):
                    faults.append(f"{relative}:{line_of(text, match)}: #include <{match.group(1)}> "
                                  "is not the C++ library's: only platform/ includes SDL and the system")
        for match in INCLUDE.finditer(text):
            included = match.group(1)
            where = f"{relative}:{line_of(text, match)}: #include \"{included}\""
            if not (src / included).is_file():
                faults.append(f"{where} names no file under src/")
                continue
            target = folder_of(included)
            target_floor = floor_of(target)
            if target_floor is None:
                faults.append(f"{where}: the folder {target}/ has no floor")
            elif target_floor > source_floor:
                faults.append(f"{where} runs up from {source} to {target}")
            if target != source:
                edges.setdefault(source, set()).add(target)
                examples.setdefault((source, target), where)
    for group in loops(edges):
        cycle = shortest_cycle(edges, group)
        links = [examples[pair] for pair in zip(cycle, cycle[1:])]
        faults.append("a loop between " + ", ".join(group) + ", for one: " + "; ".join(links))
    return faults


def self_test():
    """A clean tree passes; each planted fault fails it."""
    def faults_of(files):
        with tempfile.TemporaryDirectory(prefix="floors-") as root:
            for name, text in files.items():
                (Path(root) / name).parent.mkdir(parents=True, exist_ok=True)
                (Path(root) / name).write_text(text)
            return check(root)

    clean = {
        "platform/Platform.h": "#include <SDL.h>\n#include <sys/stat.h>\n",
        "screen/Pages.h": '#include "platform/Platform.h"\n',
        "text/Font.h": '#include "screen/Pages.h"\n',
        "ground/Game.h": '#include "text/Font.h"\n#include <vector>\n',
        "scenes/towns/Town.h": '#include "ground/Game.h"\n',
        "scenes/combat/Battle.h": '#include "scenes/towns/Town.h"\n',
        "frame/Program.h": '#include "scenes/combat/Battle.h"\n',
        "main.cpp": '#include "frame/Program.h"\n',
    }
    cases = [
        ("the clean tree", {}, []),
        ("an upward include", {"platform/Cli.cpp": '#include "frame/Program.h"\n'},
         ["platform/Cli.cpp:1: #include \"frame/Program.h\" runs up from platform to frame"]),
        ("a loop between scene folders", {"scenes/towns/Town.cpp": '\n  # include "scenes/combat/Battle.h"\n'},
         ["a loop between scenes/combat, scenes/towns"]),
        ("a loop on the screen floor", {"screen/Input.cpp": '#include "text/Font.h"\n'},
         ["a loop between screen, text"]),
        ("SDL under the platform", {"screen/Pages.cpp": '#include <vector>\n#include <SDL.h>\n'},
         ["screen/Pages.cpp:2: #include <SDL.h> is not the C++ library's"]),
        ("the system under the platform", {"ground/Files.cpp": '#include <sys/stat.h>\n'},
         ["ground/Files.cpp:1: #include <sys/stat.h> is not the C++ library's"]),
        ("a folder without a floor", {"core/Game.h": ""}, ["core/Game.h: the folder core/ has no floor"]),
        ("an include of nothing", {"ground/Game.cpp": '#include "ground/Gone.h"\n'},
         ["ground/Game.cpp:1: #include \"ground/Gone.h\" names no file under src/"]),
    ]
    failed = 0
    for name, planted, expected in cases:
        faults = faults_of({**clean, **planted})
        found = all(any(fault.startswith(want) for fault in faults) for want in expected)
        if (not faults) != (not expected) or not found:
            failed += 1
            print(f"self-test, {name}: expected {expected}, got {faults}")
    return failed


def main(arguments):
    if arguments == ["--self-test"]:
        return 1 if self_test() else 0
    src = Path(arguments[0]) if arguments else Path(__file__).resolve().parent.parent / "src"
    faults = check(src)
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
