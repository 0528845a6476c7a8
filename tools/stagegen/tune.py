#!/usr/bin/env python3
"""Finds, for every map the computer opponent cannot clear, the smallest
easing step at which it can, and records it in easing.txt.

Usage: python3 tools/stagegen/tune.py BUILD_DIR (a configured build tree).
Each pass writes the maps, compiles them and runs the content check.
"""
import os
import re
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
EASING = os.path.join(HERE, "easing.txt")
MAX_STEPS = 12


def run_pass(build):
    subprocess.run([sys.executable, os.path.join(HERE, "stagegen.py")], check=True)
    subprocess.run(["cmake", "--build", build, "--target", "tidepop_maps", "-j8"], check=True,
                   stdout=subprocess.DEVNULL)
    out = subprocess.run([os.path.join(build, "tidepop_tests"), "--gtest_filter=Route/StageClear.*"],
                         capture_output=True, text=True).stdout
    results = {}
    for m in re.finditer(r"^map (\d+) round +\d+: (\w+)", out, re.M):
        results[int(m.group(1))] = m.group(2) == "cleared"
    return results


def main():
    build = sys.argv[1]
    easing = {}
    if os.path.exists(EASING):
        for line in open(EASING, encoding="ascii"):
            words = line.split("#")[0].split()
            if len(words) == 2:
                easing[int(words[0])] = int(words[1])
    for _ in range(MAX_STEPS + 1):
        results = run_pass(build)
        failing = [n for n, ok in results.items() if not ok and easing.get(n, 0) < MAX_STEPS]
        print(f"{len(failing)} maps not cleared: {failing}")
        if not failing:
            break
        for n in failing:
            easing[n] = easing.get(n, 0) + 1
        with open(EASING, "w", encoding="ascii") as out:
            out.write("# map easing-step, written by tune.py\n")
            for n in sorted(easing):
                out.write(f"{n} {easing[n]}\n")


if __name__ == "__main__":
    main()
