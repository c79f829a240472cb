#!/usr/bin/env bash
# Installs what is missing, builds in Release (build-bench/) and runs the engine benchmark.
# Extra arguments go to the benchmark, e.g. --benchmark_filter=wholesale.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/deps.sh"
REELCUT_BUILD_DIR="$root/build-bench" "$root/scripts/build.sh" -DCMAKE_BUILD_TYPE=Release \
    -DREELCUT_BUILD_TESTS=OFF -DREELCUT_BUILD_GUI=OFF
exec "$root/build-bench/bench/engine_bench" "$@"
