#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the normal build (window tests headless),
# then the engine, table-file and CLI tests under AddressSanitizer and UBSan, then each fuzz
# target for a bounded time (REELCUT_FUZZ_SECONDS, 30 by default; 0 skips fuzzing).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/deps.sh"

build="${REELCUT_BUILD_DIR:-$root/build}"
"$root/scripts/build.sh"
(cd "$build" && ctest --output-on-failure --parallel "$(nproc)" "$@")

echo "== the engine, table-file and CLI tests under AddressSanitizer and UBSan"
REELCUT_BUILD_DIR="$root/build-sanitize" "$root/scripts/build.sh" -DCMAKE_BUILD_TYPE=Debug \
    -DREELCUT_SANITIZE=ON -DREELCUT_BUILD_GUI=OFF -DREELCUT_BUILD_BENCH=OFF
(cd "$root/build-sanitize" && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --output-on-failure --parallel "$(nproc)" "$@")

"$root/scripts/fuzz.sh" "${REELCUT_FUZZ_SECONDS:-30}"
