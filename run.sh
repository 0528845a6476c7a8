#!/usr/bin/env bash
# Builds the game and its data pack (first time: installs what it needs), then starts it.
# Extra arguments go to tidepop, e.g. ./run.sh --headless --frames 100
set -euo pipefail
cd "$(dirname "$0")"
source ./build-env.sh
tidepop_install_packages
tidepop_build_game build >&2
exec ./build/tidepop "$@"
