#!/usr/bin/env bash
# Builds the game, its data pack and every test (first time: installs what it needs),
# then runs all tests with CTest.
set -euo pipefail
cd "$(dirname "$0")"
source ./build-env.sh
tidepop_install_packages clang-format
build_dir="${TIDEPOP_BUILD_DIR:-build}"
tidepop_build "$build_dir" "$@"
ctest --test-dir "$build_dir" --output-on-failure -j "${TIDEPOP_JOBS:-$(nproc)}" --timeout 900
