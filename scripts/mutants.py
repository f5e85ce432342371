#!/usr/bin/env python3
"""Plants small faults in the game's sources one at a time and runs the suite
against each: a fault that every test lets pass (a survivor) is a place the
tests do not look at.

    scripts/mutants.py src/frame 40            # 40 faults drawn from src/frame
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
import json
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
    """Copies the tree's files that differ, so unchanged ones keep their times,
    and drops the copies of files the tree no longer has (a moved source
    would otherwise be built twice)."""
    files = tree_files()
    kept = set(files)
    for folder in TREE:
        base = target / folder
        if base.is_dir():
            stale = [p for p in base.rglob("*") if p.is_file() and str(p.relative_to(target)) not in kept]
            for path in stale:
                path.unlink()
        elif base.is_file() and folder not in kept:
            base.unlink()
    for rel in files:
        source, copy = ROOT / rel, target / rel
        data = source.read_bytes()
        if copy.exists() and copy.read_bytes() == data:
            continue
        copy.parent.mkdir(parents=True, exist_ok=True)
        copy.write_bytes(data)
        shutil.copymode(source, copy)


def read_test_times(report):
    """The seconds of each test in a test run's JSON report, by suite.name."""
    seconds = {}
    try:
        for suite in json.loads(report.read_text())["testsuites"]:
            for test in suite["testsuite"]:
                seconds[f"{suite['name']}.{test['name']}"] = float(test["time"].rstrip("s"))
    except (OSError, ValueError, KeyError):
        pass
    return seconds


class Worker:
    """One copy of the tree and its build. The suite is the test binary run
    straight, in shards side by side, each stopping at its first failure:
    first the tests that killed earlier faults of the same file (most faults
    die there in a second), then the rest, the slow ones last."""

    def __init__(self, home, jobs, timeout, killers, no_slow, slow_seconds):
        self.tree = home / "tree"
        self.build = home / "build"
        self.jobs = jobs
        self.timeout = timeout
        self.log = home / "last.log"
        self.killers = killers          # shared: file -> tests that killed its faults, latest first
        self.tests = []                 # every test of the unchanged tree with its seconds
        self.no_slow = no_slow
        self.slow_seconds = slow_seconds
        self.datagen_hash = None
        self.data_is_baseline = True

    def run(self, command):
        with open(self.log, "w") as log:
            return subprocess.run(command, stdout=log, stderr=subprocess.STDOUT).returncode == 0

    def configure(self):
        command = ["cmake", "-S", str(self.tree), "-B", str(self.build), "-DCMAKE_BUILD_TYPE=Release",
                   "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG", "-DFROSTMARK_BENCH=OFF"]
        if shutil.which("ninja"):
            command += ["-G", "Ninja"]
        if shutil.which("ld.lld"):
            command += ["-DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld"]
        return self.run(command)

    def datagen(self):
        return self.build / "datagen"

    def compile(self):
        # The data set is made by the generator, which links part of the game;
        # when a fault leaves the generator as it was, the data are not made again.
        if not self.run(["cmake", "--build", str(self.build), "-j", str(self.jobs), "--target", "datagen"]):
            return False
        same = self.datagen().read_bytes() == self.datagen_hash
        if same and self.data_is_baseline:
            os.utime(self.build / "data" / ".complete")
            if (self.build / "build.ninja").exists():
                self.run(["ninja", "-C", str(self.build), "-t", "restat"])
        else:
            self.data_is_baseline = same
        return self.run(["cmake", "--build", str(self.build), "-j", str(self.jobs), "--target", "frostmark_tests"])

    def shard_runs(self, names, shards):
        """Runs the named tests in up to `shards` processes side by side, stops
        all at the first failure and returns the failing test's name (or
        None when all passed)."""
        if not names:
            return None
        shards = max(1, min(shards, len(names)))
        groups = [names[k::shards] for k in range(shards)]
        binary = str(self.build / "frostmark_tests")
        logs, procs = [], []
        for k, group in enumerate(groups):
            log = open(self.log.with_name(f"shard{k}.log"), "w+", errors="replace")
            logs.append(log)
            procs.append(subprocess.Popen([binary, "--gtest_fail_fast", "--gtest_filter=" + ":".join(group)],
                                          cwd=self.build, stdout=log, stderr=subprocess.STDOUT))
        wanted = set(names)
        limit = time.time() + self.timeout + 3 * sum(t for n, t in self.tests if n in wanted) / shards
        failed = None
        try:
            while any(p.poll() is None for p in procs):
                for k, p in enumerate(procs):
                    if p.poll() not in (None, 0):
                        failed = k
                if failed is not None or time.time() > limit:
                    break
                time.sleep(0.05)
            for k, p in enumerate(procs):
                if failed is None and p.poll() not in (None, 0):
                    failed = k
            if failed is None and all(p.poll() == 0 for p in procs):
                return None
            if failed is None:
                failed = next(k for k, p in enumerate(procs) if p.poll() is None)   # hung
            logs[failed].flush()
            logs[failed].seek(0)
            output = logs[failed].read()
            lines = output.splitlines()
            named = [line.split("]", 1)[1].split()[0] for line in lines
                     if line.startswith("[  FAILED  ]") and line.split("]", 1)[1].split()[0] in wanted]
            running = [line.split("]", 1)[1].strip() for line in lines if line.startswith("[ RUN")]
            return (named or running[-1:] or [names[0]])[0]
        finally:
            for p in procs:
                if p.poll() is None:
                    p.kill()
                    p.wait()
            for log in logs:
                log.close()

    def suite(self, path=None):
        """Returns the name of a test that fails, or None."""
        known = {n for n, _ in self.tests}
        killers = [n for n in self.killers.get(path, []) if n in known][:12]
        fast = [n for n, t in self.tests if t < self.slow_seconds and n not in killers]
        slow = [] if self.no_slow else [n for n, t in self.tests if t >= self.slow_seconds and n not in killers]
        for names, shards in ((killers, 1), (fast, self.jobs), (slow, max(self.jobs, 3))):
            failed = self.shard_runs(names, shards)
            if failed:
                return failed
        return None

    def prepare(self):
        self.tree.mkdir(parents=True, exist_ok=True)
        sync_tree(self.tree)
        if not (self.build / "CMakeCache.txt").exists() and not self.configure():
            return f"configure failed, see {self.log}"
        if not self.run(["cmake", "--build", str(self.build), "-j", str(self.jobs), "--target", "frostmark_tests"]):
            return f"the unchanged tree does not build, see {self.log}"
        self.datagen_hash = self.datagen().read_bytes()
        self.data_is_baseline = True
        listing = subprocess.run([str(self.build / "frostmark_tests"), "--gtest_list_tests"], cwd=self.build,
                                 capture_output=True, text=True).stdout
        names, suite = [], ""
        for line in listing.splitlines():
            if not line.startswith(" "):
                suite = line.split("#")[0].strip()
            elif line.strip():
                names.append(suite + line.split("#")[0].strip())
        # The seconds each test took in a whole run on this copy sort the slow
        # ones out; the run is made again once the suite has tests it lacks.
        report = self.build / "times.json"
        seconds = read_test_times(report)
        if any(n not in seconds for n in names):
            subprocess.run([str(self.build / "frostmark_tests"), f"--gtest_output=json:{report}"], cwd=self.build,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            seconds = read_test_times(report)
        self.tests = [(n, seconds.get(n, 1.0)) for n in names]
        failed = self.suite()
        if failed:
            return f"the unchanged tree fails {failed}, see {self.log.with_name('shard0.log')} and beside it"
        return None

    def judge(self, mutant):
        source = self.tree / mutant.path
        original = source.read_text()
        source.write_text(mutant.apply(original))
        try:
            if not self.compile():
                return "stillborn", None
            failed = self.suite(mutant.path)
            return ("killed", failed) if failed else ("SURVIVED", None)
        finally:
            source.write_text(original)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("folder", help="a folder of the sources, e.g. src/frame")
    parser.add_argument("sample", type=int, help="how many rule faults to draw (0: all of them)")
    parser.add_argument("--workers", type=int, default=3)
    parser.add_argument("--jobs", type=int, default=6, help="build and test jobs of all workers together")
    parser.add_argument("--seed", type=int, default=1, help="which sample is drawn")
    parser.add_argument("--file", help="only this file of the folder (a name or a path ending)")
    parser.add_argument("--timeout", type=int, default=60, help="seconds a test may take")
    parser.add_argument("--slow", type=float, default=3.0, help="seconds from which a test counts as slow")
    parser.add_argument("--no-slow", action="store_true",
                        help="leave out the slow tests (a first pass; --again on its survivors takes them)")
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
    killers = {}
    pool = [Worker(home, jobs, args.timeout, killers, args.no_slow, args.slow) for home in homes]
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
            verdict, killer = worker.judge(mutant)
            if killer:
                with lock:
                    known = killers.setdefault(mutant.path, [])
                    if killer in known:
                        known.remove(killer)
                    known.insert(0, killer)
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
