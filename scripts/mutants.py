#!/usr/bin/env python3
"""Plants small faults in the game's sources one at a time and runs the suite
against each: a fault that every test lets pass (a survivor) is a place the
tests do not look at.

    scripts/mutants.py src/core 40            # 40 faults drawn from src/core
    scripts/mutants.py src/text 0 --workers 2 # every fault of src/text

The faults come by rule over the folder's .cpp files (a comparison's < and
<=, > and >=, == and != swapped; a number moved by one; two neighbouring
statements swapped; a call left out) and from scripts/mutants.list, the slips
a reviewer fears most, which are always tried. Each worker keeps its own copy
of the tree and its own build folder under build-mutants/ (kept between
runs, so that a rebuild is incremental); each fault is built, the suite runs
until its first failure, and the copy is put back. A fault that does not
compile counts apart. Workers times build jobs stays within --jobs.
"""

import argparse
import os
import random
import re
import shutil
import subprocess
import sys
import threading
import time
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
KEPT_LIST = ROOT / "scripts" / "mutants.list"
TREE = ["CMakeLists.txt", "src", "tests", "tools", "data", "packaging", "scripts"]


@dataclass
class Mutant:
    path: str      # relative to the tree
    line: int      # 1-based, where the change starts
    rule: str
    before: str    # the changed line(s), as they were
    after: str     # and as the fault leaves them
    start: int     # offsets into the file's text
    end: int
    replacement: str

    def label(self):
        return f"{self.path}:{self.line} [{self.rule}]"

    def apply(self, text):
        return text[: self.start] + self.replacement + text[self.end :]


# ---- reading the sources ----

def code_mask(text):
    """The text with comments and string and character literals blanked
    (same length), so that the rules only see code."""
    out = list(text)
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            for k in range(i, j):
                out[k] = " "
            i = j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            for k in range(i, j):
                if out[k] != "\n":
                    out[k] = " "
            i = j
        elif c in "\"'":
            j = i + 1
            while j < n and text[j] != c:
                j += 2 if text[j] == "\\" else 1
            for k in range(i, min(j + 1, n)):
                out[k] = " "
            i = j + 1
        elif c == "#" and (i == 0 or text[i - 1] == "\n"):
            # Preprocessor lines stay as they are.
            j = text.find("\n", i)
            j = n if j < 0 else j
            for k in range(i, j):
                out[k] = " "
            i = j
        else:
            i += 1
    return "".join(out)


def line_of(text, offset):
    return text.count("\n", 0, offset) + 1


def line_span(text, offset):
    start = text.rfind("\n", 0, offset) + 1
    end = text.find("\n", offset)
    return start, (len(text) if end < 0 else end)


def point_mutant(path, text, start, end, replacement, rule):
    ls, le = line_span(text, start)
    before = text[ls:le]
    after = text[ls:start] + replacement + text[end:le]
    return Mutant(path, line_of(text, start), rule, before.strip(), after.strip(), start, end, replacement)


RELATIONS = {"<": "<=", "<=": "<", ">": ">=", ">=": ">", "==": "!=", "!=": "=="}
RELATION = re.compile(r"(?<=\s)(<=|>=|==|!=|<|>)(?=\s)")
NUMBER = re.compile(r"(?<![\w.])(\d+)(?![\w.'])")
CALL = re.compile(r"^(\s*)(?!return\b|if\b|for\b|while\b|switch\b|case\b|else\b|do\b|delete\b|throw\b)"
                  r"[A-Za-z_][\w:]*(?:(?:\.|->)[A-Za-z_]\w*)*\s*\(.*\)\s*;\s*$")
NOT_A_STATEMENT = re.compile(r"^\s*(return|break|continue|case|default|goto|using|namespace|template|public|private|protected)\b")


def balanced(s):
    return s.count("(") == s.count(")") and s.count("{") == 0 and s.count("}") == 0


def rule_mutants(path, text):
    mask = code_mask(text)
    found = []
    for m in RELATION.finditer(mask):
        found.append(point_mutant(path, text, m.start(), m.end(), RELATIONS[m.group(1)], "comparison"))
    for m in NUMBER.finditer(mask):
        value = int(m.group(1))
        for moved in (value + 1, value - 1):
            if moved >= 0:
                found.append(point_mutant(path, text, m.start(), m.end(), str(moved), "number"))
    lines = text.split("\n")
    masked = mask.split("\n")
    offsets = []
    pos = 0
    for line in lines:
        offsets.append(pos)
        pos += len(line) + 1

    def statement(k):
        code = masked[k]
        stripped = code.strip()
        return (stripped.endswith(";") and balanced(code) and not NOT_A_STATEMENT.match(code)
                and stripped.count(";") == 1)

    for k, code in enumerate(masked):
        if CALL.match(code) and balanced(code) and "=" not in code.split("(")[0]:
            indent = len(lines[k]) - len(lines[k].lstrip())
            start = offsets[k] + indent
            end = offsets[k] + len(lines[k])
            found.append(Mutant(path, k + 1, "call left out", lines[k].strip(), ";", start, end, ";"))
        if k + 1 < len(lines) and statement(k) and statement(k + 1):
            indent = len(lines[k]) - len(lines[k].lstrip())
            if indent == len(lines[k + 1]) - len(lines[k + 1].lstrip()) and lines[k] != lines[k + 1]:
                start, end = offsets[k], offsets[k] + len(lines[k]) + 1 + len(lines[k + 1])
                swapped = lines[k + 1] + "\n" + lines[k]
                found.append(Mutant(path, k + 1, "statements swapped",
                                    lines[k].strip() + "  /  " + lines[k + 1].strip(),
                                    lines[k + 1].strip() + "  /  " + lines[k].strip(), start, end, swapped))
    return found


def kept_mutants(folder):
    """The kept slips: lines 'path | text | replacement' (# starts a comment);
    the text must occur exactly once in the file."""
    found, problems = [], []
    if not KEPT_LIST.exists():
        return found, problems
    for number, raw in enumerate(KEPT_LIST.read_text().split("\n"), 1):
        line = raw.strip()
        if not line or line.startswith("#"):
            continue
        parts = [p.strip() for p in line.split(" | ")]
        if len(parts) != 3:
            problems.append(f"mutants.list:{number}: not 'path | text | replacement'")
            continue
        path, before, after = parts
        if not (path + "/").startswith(folder.rstrip("/") + "/"):
            continue
        source = ROOT / path
        text = source.read_text() if source.exists() else ""
        if text.count(before) != 1:
            problems.append(f"mutants.list:{number}: '{before}' occurs {text.count(before)} times in {path}")
            continue
        start = text.index(before)
        found.append(point_mutant(path, text, start, start + len(before), after, "kept"))
    return found, problems


# ---- the workers ----

def tree_files():
    listed = subprocess.run(["git", "ls-files", "-co", "--exclude-standard", "--"] + TREE, cwd=ROOT,
                            capture_output=True, text=True, check=True).stdout.split("\n")
    return [f for f in listed if f and (ROOT / f).is_file()]


def sync_tree(target):
    """Copies the tree's files that differ, so unchanged ones keep their times."""
    for rel in tree_files():
        source, copy = ROOT / rel, target / rel
        data = source.read_bytes()
        if copy.exists() and copy.read_bytes() == data:
            continue
        copy.parent.mkdir(parents=True, exist_ok=True)
        copy.write_bytes(data)
        shutil.copymode(source, copy)


class Worker:
    def __init__(self, home, jobs, timeout):
        self.tree = home / "tree"
        self.build = home / "build"
        self.jobs = jobs
        self.timeout = timeout
        self.log = home / "last.log"

    def run(self, command):
        with open(self.log, "w") as log:
            return subprocess.run(command, stdout=log, stderr=subprocess.STDOUT).returncode == 0

    def compile(self):
        return self.run(["cmake", "--build", str(self.build), "-j", str(self.jobs), "--target", "frostmark_tests"])

    def suite(self):
        return self.run(["ctest", "--test-dir", str(self.build), "-j", str(self.jobs), "--stop-on-failure",
                         "--timeout", str(self.timeout), "-Q"])

    def prepare(self):
        self.tree.mkdir(parents=True, exist_ok=True)
        sync_tree(self.tree)
        if not (self.build / "CMakeCache.txt").exists():
            if not self.run(["cmake", "-S", str(self.tree), "-B", str(self.build), "-DCMAKE_BUILD_TYPE=RelWithDebInfo",
                             "-DFROSTMARK_BENCH=OFF"]):
                return f"configure failed, see {self.log}"
        if not self.compile():
            return f"the unchanged tree does not build, see {self.log}"
        if not self.suite():
            return f"the unchanged tree fails its suite, see {self.log}"
        return None

    def judge(self, mutant):
        source = self.tree / mutant.path
        original = source.read_text()
        source.write_text(mutant.apply(original))
        try:
            if not self.compile():
                return "stillborn"
            return "killed" if not self.suite() else "SURVIVED"
        finally:
            source.write_text(original)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("folder", help="a folder of the sources, e.g. src/core")
    parser.add_argument("sample", type=int, help="how many rule faults to draw (0: all of them)")
    parser.add_argument("--workers", type=int, default=3)
    parser.add_argument("--jobs", type=int, default=6, help="build and test jobs of all workers together")
    parser.add_argument("--seed", type=int, default=1, help="which sample is drawn")
    parser.add_argument("--file", help="only this file of the folder (a name or a path ending)")
    parser.add_argument("--timeout", type=int, default=60, help="seconds a test may take")
    parser.add_argument("--list", action="store_true", help="only list the faults that would be tried")
    parser.add_argument("--again", action="store_true",
                        help="try only the survivors of the folder's last run again (after new tests)")
    args = parser.parse_args()

    folder = args.folder.rstrip("/")
    sources = sorted(p for p in (ROOT / folder).rglob("*.cpp"))
    if args.file:
        sources = [p for p in sources if str(p).endswith(args.file)]
    if not sources:
        sys.exit(f"no sources in {folder}")
    drawn = []
    for source in sources:
        drawn += rule_mutants(str(source.relative_to(ROOT)), source.read_text())
    random.Random(args.seed).shuffle(drawn)
    if args.sample > 0:
        drawn = drawn[: args.sample]
    kept, problems = kept_mutants(folder)
    for problem in problems:
        print(problem, file=sys.stderr)
    mutants = kept + drawn
    report_file = ROOT / "build-mutants" / ("survivors-" + folder.replace("/", "-") + ".txt")
    if args.again:
        if not report_file.exists():
            sys.exit(f"no survivors of {folder} kept yet")
        lines = report_file.read_text().split("\n")
        # By file, rule and text, so that a survivor is found after its lines moved.
        def key(label, before, after):
            path, rest = label.split(":", 1)
            return path, rest.split(" ", 1)[1], before, after
        wanted = {key(lines[k][len("survivor "):], lines[k + 1].strip(), lines[k + 2].strip()[2:])
                  for k in range(len(lines) - 2) if lines[k].startswith("survivor ")}
        everything = kept + [m for source in sources for m in rule_mutants(str(source.relative_to(ROOT)),
                                                                         source.read_text())]
        mutants = [m for m in everything if key(m.label(), m.before, m.after) in wanted]
        print(f"{len(mutants)} of {len(wanted)} survivors found again (lines may have moved)")
    if args.list:
        for m in mutants:
            print(f"{m.label()}\n    {m.before}\n  → {m.after}")
        return

    workers = max(1, min(args.workers, args.jobs, len(mutants)))
    jobs = max(1, args.jobs // workers)
    homes = [ROOT / "build-mutants" / f"worker{k}" for k in range(workers)]
    pool = [Worker(home, jobs, args.timeout) for home in homes]
    kept_count = sum(1 for m in mutants if m.rule == "kept")
    print(f"{len(mutants)} faults ({kept_count} kept), {workers} workers of {jobs} jobs; preparing the copies...",
          flush=True)
    with ThreadPoolExecutor(workers) as executor:
        for home, failure in zip(homes, executor.map(Worker.prepare, pool)):
            if failure:
                sys.exit(f"{home}: {failure}")

    free = list(pool)
    lock = threading.Lock()
    results = []
    started = time.time()

    def judge(mutant):
        with lock:
            worker = free.pop()
        try:
            verdict = worker.judge(mutant)
        finally:
            with lock:
                free.append(worker)
        with lock:
            results.append((mutant, verdict))
            print(f"[{len(results)}/{len(mutants)}] {verdict:9} {mutant.label()}  {mutant.after}", flush=True)

    with ThreadPoolExecutor(workers) as executor:
        list(executor.map(judge, mutants))

    survivors = [m for m, v in results if v == "SURVIVED"]
    counts = {v: sum(1 for _, r in results if r == v) for v in ("killed", "SURVIVED", "stillborn")}
    report = [f"{folder}: {len(results)} faults, {counts['killed']} killed, {counts['SURVIVED']} survived, "
              f"{counts['stillborn']} did not compile ({time.time() - started:.0f} s)"]
    for m in sorted(survivors, key=lambda m: (m.path, m.line)):
        report.append(f"survivor {m.label()}\n    {m.before}\n  → {m.after}")
    text = "\n".join(report)
    print("\n" + text)
    report_file.write_text(text + "\n")
    print(f"\n(also in {report_file.relative_to(ROOT)})")


if __name__ == "__main__":
    main()
