#!/bin/sh
# Runs every libFuzzer target of a fuzz build for a while and prints, per
# target, how many inputs it ran, how fast, the coverage it reached and what
# it found.
#
#   fuzz/run_all.sh [SECONDS] [BUILD_DIR]
#
# SECONDS per target (default 60). BUILD_DIR is a build with the fuzzing
# instrumentation (default build-fuzz), made with
#   cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ \
#         -DCMAKE_C_COMPILER=clang -DTIDEPOP_FUZZ=ON
#   cmake --build build-fuzz
# Each target starts from a copy of its seed corpus (fuzz/corpus/NAME, and
# the seeds the build made in BUILD_DIR/fuzz-seeds/NAME) in
# BUILD_DIR/fuzz-runs/NAME, which keeps growing from run to run; a crash is
# left there as crash-* and makes the script exit 1.
set -eu
seconds=${1:-60}
here=$(cd "$(dirname "$0")" && pwd)
build=${2:-$here/../build-fuzz}
build=$(cd "$build" && pwd)
runs=$build/fuzz-runs
mkdir -p "$runs"
found=0
targets=$(ls "$build" | sed -n 's/^tidepop_fuzz_//p' | sort)
if [ -z "$targets" ]; then
  echo "no tidepop_fuzz_* targets in $build (a build with clang and -DTIDEPOP_FUZZ=ON)" >&2
  exit 2
fi
printf '%-18s %12s %10s %8s %8s %s\n' target executions per-second cov ft result
for name in $targets; do
  corpus=$runs/$name
  mkdir -p "$corpus"
  [ -d "$here/corpus/$name" ] && cp -n "$here/corpus/$name"/* "$corpus"/ 2>/dev/null || true
  [ -d "$build/fuzz-seeds/$name" ] && cp -n "$build/fuzz-seeds/$name"/* "$corpus"/ 2>/dev/null || true
  log=$runs/$name.log
  status=0
  (cd "$runs" && "$build/tidepop_fuzz_$name" -max_total_time="$seconds" -print_final_stats=1 \
      -close_fd_mask=2 -artifact_prefix="$runs/$name-" "$corpus" >"$log" 2>&1) || status=$?
  executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
  speed=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -n 1)
  cov=$(grep -o 'cov: [0-9]*' "$log" | tail -n 1 | cut -d' ' -f2)
  ft=$(grep -o 'ft: [0-9]*' "$log" | tail -n 1 | cut -d' ' -f2)
  result=ok
  if [ "$status" -ne 0 ]; then
    result="FOUND (see $log)"
    found=1
  fi
  printf '%-18s %12s %10s %8s %8s %s\n' "$name" "${executions:-?}" "${speed:-?}" "${cov:-?}" "${ft:-?}" "$result"
done
exit $found
