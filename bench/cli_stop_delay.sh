#!/bin/sh
# Presses Ctrl+C (SIGINT) on reelcut-cli at random moments of an Optimise run and prints how long
# it takes to end with its plan after each press, then the median and the largest delay.
#   bench/cli_stop_delay.sh [RUNS] [CLI]   (defaults: 20, build/cli/reelcut-cli)
# The job: 40 drums of 10 lengths, 800 pieces of 100 lengths (seeded), time limit 600 s.
set -eu
runs=${1:-20}
cli=${2:-build/cli/reelcut-cli}
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
python3 - "$dir" <<'PY'
import random, sys
folder = sys.argv[1]
r = random.Random(7)
with open(folder + "/St.dat", "w", newline="") as f:
    f.write("Number\tLength\r\n" + "".join(f"4\t{l}\r\n" for l in
            (500, 750, 1000, 1500, 2000, 2500, 3000, 4000, 5000, 6000)))
with open(folder + "/Or.dat", "w", newline="") as f:
    f.write("Number\tLength\r\n" + "".join(f"8\t{r.randint(20, 900)}\r\n" for _ in range(100)))
PY
i=0
while [ "$i" -lt "$runs" ]; do
    i=$((i + 1))
    "$cli" --stock "$dir/St.dat" --order "$dir/Or.dat" --method optimise --time-limit 600 \
        --json >"$dir/out.json" &
    pid=$!
    sleep "$(python3 -c 'import random; print(round(random.uniform(0.2, 8), 2))')"
    start=$(date +%s%N)
    kill -INT "$pid"
    wait "$pid" || true
    echo $(( ($(date +%s%N) - start) / 1000 ))
done | sort -n | awk '{ d[NR] = $1 / 1000 } END {
    printf "Ctrl+C to the end of reelcut-cli (plan printed), %d presses: median %.1f ms, max %.1f ms\n",
        NR, d[int((NR + 1) / 2)], d[NR] }'
