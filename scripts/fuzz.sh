#!/usr/bin/env bash
# Builds the fuzz targets with clang (build-fuzz/) and runs each for SECONDS (default 30) on a copy
# of its seed corpus in tests/fuzz/<target>/. A finding is saved in build-fuzz/findings/ and ends
# the script with an error; keep it as a seed so that it stays a regression case.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:-30}"
[ "$seconds" -gt 0 ] || exit 0
"$root/scripts/deps.sh"
build="$root/build-fuzz"
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DREELCUT_FUZZ=ON -DREELCUT_SANITIZE=ON -DREELCUT_BUILD_GUI=OFF -DREELCUT_BUILD_TESTS=OFF \
    -DREELCUT_BUILD_BENCH=OFF -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link" >/dev/null
cmake --build "$build" --parallel "$(nproc)"
mkdir -p "$build/findings"
passed=0
failed=0
for name in table_file ini paste engine; do
    corpus="$build/corpus/$name"
    mkdir -p "$corpus"
    echo "== fuzz_$name for ${seconds}s"
    if "$build/tests/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -artifact_prefix="$build/findings/${name}-" -print_final_stats=0 \
        "$corpus" "$root/tests/fuzz/$name" >"$build/fuzz_$name.log" 2>&1; then
        passed=$((passed + 1))
        tail -n 1 "$build/fuzz_$name.log"
    else
        failed=$((failed + 1))
        tail -n 30 "$build/fuzz_$name.log"
    fi
done
echo "fuzz: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
