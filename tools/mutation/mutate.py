#!/usr/bin/env python3
"""Makes small faults in the game code one at a time and tells which the tests catch.

    tools/mutation/mutate.py --seed 7 --count 200 rules network platform/file_io.cpp

picks COUNT sites (the same ones for the same seed and sources) in the named
folders and files, and for each: writes the fault into a copy of the tree,
rebuilds that copy incrementally, runs the test suite with a time bound, puts
the file back, and prints whether the fault was killed (a test failed),
survived (every test passed) or does not build. At the end it prints the kill
rate per named folder or file. It never writes into the tree it was started
from: the copies live in the work folder (build-mutation/ of the tree unless
--work says otherwise) and are kept, builds included, for the next run.
"""
import argparse
import hashlib
import os
import random
import shutil
import signal
import subprocess
import sys
import threading
import time
from collections import defaultdict

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from mutation_sites import find_sites  # noqa: E402

SOURCE_SUFFIXES = (".cpp", ".h")
# Runs alone in the suite (it measures real time); --with-serial runs it too.
SERIAL_TESTS = "NetworkRun.SlowLineCostsNoWaitsBeyondTheStart"
# Reads the sources' layout, not what they do: a mutant's layout is no fault.
LAYOUT_TESTS = "SourceLayoutFollowsClangFormat"


def tree_files(root):
    listed = subprocess.run(["git", "-C", root, "ls-files", "-z", "--cached", "--others", "--exclude-standard"],
                            check=True, capture_output=True).stdout.decode()
    return sorted(f for f in listed.split("\0") if f and os.path.isfile(os.path.join(root, f)))


def targets(root, names, files):
    """The C++ sources under each name, and the name each belongs to."""
    owner = {}
    for name in names:
        clean = name.strip("/")
        if not os.path.exists(os.path.join(root, clean)):
            sys.exit(f"mutate: {name}: no such folder or file in {root}")
        for f in files:
            if f.endswith(SOURCE_SUFFIXES) and (f == clean or f.startswith(clean + "/")):
                owner.setdefault(f, clean)
    return owner


def pick(root, owner, seed, count):
    """The COUNT sites whose identity hashes lowest under the seed. A site's
    identity is its file, its kind, its text and which of the same it is in
    the file, so that a change elsewhere moves no site in or out of a sample."""
    keyed = []
    for path in sorted(owner):
        with open(os.path.join(root, path), encoding="utf-8") as f:
            text = f.read()
        seen = defaultdict(int)
        for site in find_sites(path, text, random.Random(f"{seed}:{path}")):
            identity = (site.kind, site.original, site.replacement)
            seen[identity] += 1
            key = hashlib.sha256(f"{seed}\0{path}\0{identity}\0{seen[identity]}".encode()).hexdigest()
            keyed.append((key, site))
    keyed.sort(key=lambda k: k[0])
    # A mutant is named by the start of its key, which stays its own when
    # other sites come and go (a rank would not); runs go file by file so that
    # a copy recompiles few files between two mutants.
    return len(keyed), [(key[:6], site) for key, site in keyed[:count]]


def sync_copy(root, files, copy):
    """Makes the copy's sources those of root, touching only what differs (so
    its build stays incremental)."""
    wanted = set(files)
    for f in files:
        source, target = os.path.join(root, f), os.path.join(copy, f)
        try:
            with open(source, "rb") as s:
                data = s.read()
        except FileNotFoundError:
            continue  # gone from the tree since it was listed
        if os.path.isfile(target) and not os.path.islink(target):
            with open(target, "rb") as t:
                if t.read() == data:
                    continue
        os.makedirs(os.path.dirname(target), exist_ok=True)
        if os.path.lexists(target):
            os.remove(target)
        with open(target, "wb") as t:
            t.write(data)
        shutil.copymode(source, target)
    for folder, dirs, names in os.walk(copy):
        relative = os.path.relpath(folder, copy)
        if relative == ".":
            dirs[:] = [d for d in dirs if not d.startswith("build") and d != ".git"]
        for name in names:
            f = os.path.normpath(os.path.join(relative, name))
            if f not in wanted:
                os.remove(os.path.join(folder, name))


class Copy:
    """One copy of the tree with its own build folder; runs one mutant at a time."""

    def __init__(self, work, index, args):
        self.dir = os.path.join(work, f"copy{index}")
        self.build = os.path.join(self.dir, "build")
        self.tmp = os.path.join(work, f"tmp{index}")
        self.args = args
        self.env = dict(os.environ, TMPDIR=self.tmp, TEST_TMPDIR=self.tmp)
        self.process = None
        self.stopped = False

    def run(self, command, timeout):
        if self.stopped:
            return None, "stopped"
        self.process = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, env=self.env,
                                        start_new_session=True)
        try:
            output, _ = self.process.communicate(timeout=timeout)
            return self.process.returncode, output.decode(errors="replace")
        except subprocess.TimeoutExpired:
            self.stop_running()
            output, _ = self.process.communicate()
            return None, output.decode(errors="replace")
        finally:
            self.process = None

    def stop_running(self):
        process = self.process
        if process is not None and process.poll() is None:
            try:
                os.killpg(process.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass

    def stop(self):
        self.stopped = True
        self.stop_running()

    def prepare(self, root, files):
        os.makedirs(self.dir, exist_ok=True)
        sync_copy(root, files, self.dir)
        if not os.path.isfile(os.path.join(self.build, "build.ninja")):
            code, output = self.run(["cmake", "-S", self.dir, "-B", self.build, "-G", "Ninja",
                                     "-DCMAKE_BUILD_TYPE=Release", "-DTIDEPOP_BENCH=OFF"], 600)
            if code != 0:
                sys.exit(f"mutate: cannot configure {self.build}:\n{output}")
        return self.make()

    def make(self):
        return self.run(["cmake", "--build", self.build, "-j", str(self.args.jobs)], self.args.build_timeout)

    def test(self):
        shutil.rmtree(self.tmp, ignore_errors=True)
        os.makedirs(self.tmp)
        command = ["ctest", "--test-dir", self.build, "-j", str(self.args.test_jobs), "--timeout",
                   str(self.args.test_timeout), "--stop-on-failure", "--output-on-failure"]
        left_out = [LAYOUT_TESTS] + ([] if self.args.with_serial else [SERIAL_TESTS])
        command += ["-E", "^(" + "|".join(name.replace(".", "\\.") for name in left_out) + ")$"]
        began = time.monotonic()
        # A test that fails under the machine's load and passes when run again
        # alone is no kill: only a failure that repeats counts. The suite
        # stopped at that failure, so it runs again whole; a second such
        # failure leaves the mutant undecided ("flaky").
        rerun = ["ctest", "--test-dir", self.build, "--rerun-failed", "--timeout", str(self.args.test_timeout),
                 "--output-on-failure"]
        output = ""
        for attempt in range(2):
            code, more = self.run(command, self.args.suite_timeout)
            output += more
            if code in (0, None):
                break
            again, more = self.run(rerun, self.args.suite_timeout)
            output += more
            if again != 0:
                break
            code = "flaky"
        shutil.rmtree(self.tmp, ignore_errors=True)
        return code, output, time.monotonic() - began

    def mutant(self, site):
        path = os.path.join(self.dir, site.path)
        with open(path, encoding="utf-8") as f:
            original = f.read()
        try:
            with open(path, "w", encoding="utf-8") as f:
                f.write(site.apply(original))
            code, output = self.make()
            if code != 0:
                return "does not build", ""
            code, output, took = self.test()
            if code == 0:
                return "survived", ""
            if code == "flaky":
                return "flaky", "a test failed and then passed alone, twice"
            if code is None:
                return "killed", "the suite ran past its bound"
            return "killed", first_failure(output)
        finally:
            with open(path, "w", encoding="utf-8") as f:
                f.write(original)


def run_all(threads, copies):
    """Runs the threads to their end; stopped, ends what the copies run and
    waits for each to put its file back. False when stopped."""
    for t in threads:
        t.start()
    try:
        for t in threads:
            while t.is_alive():
                t.join(0.5)
        return True
    except KeyboardInterrupt:
        for copy in copies:
            copy.stop()
        for t in threads:
            t.join()
        return False


def first_failure(output):
    lines = output.splitlines()
    for k, line in enumerate(lines):
        if line.startswith("The following tests FAILED"):
            for failed in lines[k + 1:]:
                parts = failed.split(" - ", 1)
                if len(parts) == 2:
                    return "by " + parts[1].strip()
    return "a test failed"


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0],
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("paths", nargs="+", help="folders or files of the tree to make faults in")
    parser.add_argument("--seed", type=int, default=1, help="which sample (the same seed picks the same sites)")
    parser.add_argument("--count", type=int, default=50, help="how many mutants")
    parser.add_argument("--workers", type=int, default=3, help="copies of the tree run side by side")
    parser.add_argument("--jobs", type=int, default=2, help="build jobs of each copy")
    parser.add_argument("--test-jobs", type=int, default=8,
                        help="tests each copy runs at once (most of them wait on clocks and peers, not on a core)")
    parser.add_argument("--test-timeout", type=int, default=60, help="seconds one test may take")
    parser.add_argument("--suite-timeout", type=int, default=300, help="seconds the suite may take")
    parser.add_argument("--build-timeout", type=int, default=900, help="seconds a build may take")
    parser.add_argument("--with-serial", action="store_true", help=f"run {SERIAL_TESTS} too")
    parser.add_argument("--work", help="where the copies live (default: build-mutation/ of the tree)")
    parser.add_argument("--list", action="store_true", help="print the sample and run nothing")
    # One name a flag or names joined by commas, so that --only never takes the
    # folders and files after it for names.
    parser.add_argument("--only", action="append", metavar="KEY[,KEY...]",
                        help="run only the mutants of the sample with these names (may be given again)")
    args = parser.parse_args()
    # Stopped from a terminal or by kill, each copy still puts its file back.
    for stop in (signal.SIGINT, signal.SIGTERM):
        signal.signal(stop, signal.default_int_handler)
    started = time.time()

    root = os.path.abspath(subprocess.run(["git", "rev-parse", "--show-toplevel"], check=True, capture_output=True,
                                          text=True, cwd=os.path.dirname(os.path.abspath(__file__))).stdout.strip())
    files = tree_files(root)
    owner = targets(root, args.paths, files)
    total, sample = pick(root, owner, args.seed, args.count)
    if args.only:
        wanted = {name for names in args.only for name in names.split(",") if name}
        sample = [(n, site) for n, site in sample if n in wanted]
    print(f"{len(sample)} mutants of {total} sites in {len(owner)} files, seed {args.seed}")
    if args.list:
        for n, site in sample:
            print(f"{n}  {site.path}:{site.line}  {site.describe()}")
        return 0

    work = os.path.abspath(args.work or os.path.join(root, "build-mutation"))
    os.makedirs(work, exist_ok=True)
    copies = [Copy(work, k, args) for k in range(max(1, args.workers))]
    print(f"building {len(copies)} copies in {work} ...", flush=True)
    prepared = [None] * len(copies)

    def prepare(k):
        prepared[k] = copies[k].prepare(root, files)

    if not run_all([threading.Thread(target=prepare, args=(k,)) for k in range(len(copies))], copies):
        sys.exit("mutate: stopped while building")
    for code, output in prepared:
        if code != 0:
            sys.exit(f"mutate: the unchanged tree does not build:\n{output[-3000:]}")
    baseline = []
    if not run_all([threading.Thread(target=lambda: baseline.extend(copies[0].test()))], copies):
        sys.exit("mutate: stopped while testing the unchanged tree")
    code, output, took = baseline
    if code != 0:
        sys.exit(f"mutate: the suite fails on the unchanged tree:\n{output[-3000:]}")
    print(f"the unchanged suite passes in {took:.0f} s", flush=True)

    by_file = defaultdict(list)
    for n, site in sample:
        by_file[site.path].append((n, site))
    queues = [[] for _ in copies]
    for path in sorted(by_file, key=lambda p: -len(by_file[p])):
        min(queues, key=len).extend(sorted(by_file[path], key=lambda m: m[1].start))
    results = {}
    lock = threading.Lock()

    def work_through(copy, queue):
        for n, site in queue:
            if copy.stopped:
                return
            began = time.monotonic()
            outcome, detail = copy.mutant(site)
            if copy.stopped:
                return
            with lock:
                results[n] = (site, outcome, detail)
                print(f"{n}  {outcome:14s} {site.path}:{site.line}  {site.describe()}  "
                      f"({time.monotonic() - began:.0f} s{', ' + detail if detail else ''})", flush=True)

    if not run_all([threading.Thread(target=work_through, args=(c, q)) for c, q in zip(copies, queues)], copies):
        print("mutate: stopped; the results so far follow", file=sys.stderr)

    # The copies end as their tree was, so that the next run builds only what changed since.
    files = tree_files(root)
    for copy in copies:
        sync_copy(root, files, copy.dir)

    for shown in ("survived", "flaky"):
        print(f"\n{'survivors' if shown == 'survived' else 'undecided (a test gave way under load)'}:")
        for n in sorted(results):
            site, outcome, _ = results[n]
            if outcome == shown:
                print(f"{n}  {site.path}:{site.line}  {site.describe()}")
    print("\nper folder or file: killed / decided (does not build)")
    tally = defaultdict(lambda: [0, 0, 0])
    for site, outcome, _ in results.values():
        row = tally[owner[site.path]]
        row[0] += outcome == "killed"
        row[1] += outcome in ("killed", "survived")
        row[2] += outcome == "does not build"
    for name in args.paths:
        killed, built, broken = tally[name.strip("/")]
        rate = f"{100 * killed / built:.0f} %" if built else "-"
        print(f"  {name:32s} {killed:4d} / {built:<4d} {rate:>6s}   ({broken})")
    killed = sum(r[0] for r in tally.values())
    built = sum(r[1] for r in tally.values())
    broken = sum(r[2] for r in tally.values())
    rate = f"{100 * killed / built:.1f} %" if built else "-"
    print(f"  {'all':32s} {killed:4d} / {built:<4d} {rate:>6s}   ({broken})")
    print(f"\n{len(results)} mutants in {(time.time() - started) / 60:.0f} minutes, from "
          f"{time.strftime('%H:%M', time.localtime(started))} to {time.strftime('%H:%M')}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
