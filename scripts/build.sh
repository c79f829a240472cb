#!/usr/bin/env bash
# Configures and builds Reelcut in build/ (shared by run.sh and test.sh).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${REELCUT_BUILD_DIR:-$root/build}"
cmake -S "$root" -B "$build" -G Ninja \
    -DREELCUT_WERROR="${REELCUT_WERROR:-OFF}" "$@" >/dev/null
cmake --build "$build" --parallel "$(nproc)"
