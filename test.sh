#!/usr/bin/env bash
# Builds the game, its data pack and every test (first time: installs what it needs),
# has clang read every C++ source as well (it refuses some of what GCC lets
# through; TIDEPOP_CLANG_SYNTAX=0 skips it), then runs all tests with CTest.
set -euo pipefail
cd "$(dirname "$0")"
source ./build-env.sh
tidepop_install_packages clang-format clang
build_dir="${TIDEPOP_BUILD_DIR:-build}"
tidepop_build "$build_dir" "$@"
[ "${TIDEPOP_CLANG_SYNTAX:-1}" = 0 ] || tidepop_clang_syntax "$build_dir"
ctest --test-dir "$build_dir" --output-on-failure -j "${TIDEPOP_JOBS:-$(nproc)}" --timeout 900
