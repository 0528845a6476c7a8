#!/usr/bin/env python3
"""Finds, for every map the computer opponent cannot clear, the smallest
easing step at which it can, and records it in easing.txt. A map cleared in
fewer shots than its level asks for is built harder instead (negative
steps), unless it already failed one step harder. A map that takes more shots than its level allows counts
as not cleared.

Usage: python3 tools/stagegen/tune.py BUILD_DIR [--fresh] (a configured
build tree). Each pass writes the maps, compiles them and runs the content
check. Steps are only ever raised for a failing map, so after a change to
the check or the rules the recorded steps are stale: --fresh forgets them
and tunes every map again from no easing.
"""
import os
import re
import subprocess
import sys

sys.dont_write_bytecode = True  # nothing generated lands in the source tree but the maps

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import stagegen  # noqa: E402

EASING = os.path.join(HERE, "easing.txt")
MAX_STEPS = 12
MAX_HARDENING = 3


def fewest_shots(round_number):
    return 3 + (round_number - 1) // 5 + 1


def most_shots(number, round_number):
    """Early maps should not drag on: the curve rises along the route; the
    slow-ceiling maps are the long boards of their course."""
    return 18 + 6 * ((round_number - 1) // 5 + 1) + (24 if number in (502, 530) else 0)


def run_pass(build):
    subprocess.run([sys.executable, os.path.join(HERE, "stagegen.py")], check=True)
    jobs = os.environ.get("TIDEPOP_JOBS", "4")
    subprocess.run(["cmake", "--build", build, "--target", "tidepop_maps", "-j" + jobs], check=True,
                   stdout=subprocess.DEVNULL)
    out = subprocess.run([os.path.join(build, "tidepop_tests"), "--gtest_filter=Route/StageClear.*"],
                         capture_output=True, text=True).stdout
    results = {}
    for m in re.finditer(r"^map (\d+) round +(\d+): (\w+)[^\n]* after (\d+) shots", out, re.M):
        cleared = m.group(3) == "cleared" and int(m.group(4)) <= most_shots(int(m.group(1)), int(m.group(2)))
        too_easy = cleared and int(m.group(4)) < fewest_shots(int(m.group(2)))
        results[int(m.group(1))] = "easy" if too_easy else "ok" if cleared else "hard"
    return results


def write_easing(easing):
    with open(EASING, "w", encoding="ascii") as out:
        out.write("# map easing-step, written by tune.py\n")
        for n in sorted(easing):
            if easing[n] != 0:
                out.write(f"{n} {easing[n]}\n")


def main():
    build = sys.argv[1]
    easing = {} if "--fresh" in sys.argv[2:] else stagegen.read_easing()
    write_easing(easing)  # the maps of every pass are built from the file
    failed = set()
    for _ in range(MAX_STEPS + MAX_HARDENING + 1):
        results = run_pass(build)
        failing = [n for n, r in results.items() if r == "hard" and easing.get(n, 0) < MAX_STEPS]
        trivial = [n for n, r in results.items()
                   if r == "easy" and n not in failed and easing.get(n, 0) > -MAX_HARDENING]
        print(f"{len(failing)} maps not cleared: {failing}; {len(trivial)} too easy: {trivial}")
        if not failing and not trivial:
            break
        for n in failing:
            easing[n] = easing.get(n, 0) + 1
            failed.add(n)
        for n in trivial:
            easing[n] = easing.get(n, 0) - 1
        write_easing(easing)
    else:
        # Out of passes: the maps on disk must still be the ones the file describes.
        subprocess.run([sys.executable, os.path.join(HERE, "stagegen.py")], check=True)
        print("out of passes: the maps above are still failing")


if __name__ == "__main__":
    main()
