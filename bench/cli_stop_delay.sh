#!/usr/bin/env bash
# Runs reelcut-cli with --time-limit at random values and reports how long each run went on past
# its limit (wall time of the whole process, start-up and output included, minus the limit), and
# the peak memory.
#   bench/cli_stop_delay.sh CLI STOCK ORDER [RUNS] [MAX_LIMIT_SECONDS] [extra reelcut-cli flags...]
set -euo pipefail
cli="$1" stock="$2" order="$3"
runs="${4:-20}" within="${5:-2}"
shift $(($# < 5 ? $# : 5))
worst=0 worst_limit=0 worst_rss=0
overruns=()
for ((i = 0; i < runs; i++)); do
    limit=$(awk -v s="$RANDOM$i" -v w="$within" 'BEGIN { srand(s); printf "%.3f", rand() * w }')
    stats=$(mktemp)
    /usr/bin/time -f "%e %M" -o "$stats" "$cli" --stock "$stock" --order "$order" \
        --time-limit "$limit" --json "$@" >/dev/null
    read -r wall rss <"$stats"
    rm -f "$stats"
    over=$(awk -v a="$wall" -v b="$limit" 'BEGIN { d = a - b; printf "%.2f", d < 0 ? 0 : d }')
    overruns+=("$over")
    if awk -v a="$over" -v b="$worst" 'BEGIN { exit !(a > b) }'; then
        worst=$over worst_limit=$limit
    fi
    if ((rss > worst_rss)); then worst_rss=$rss; fi
done
median=$(printf '%s\n' "${overruns[@]}" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }')
echo "runs: $runs, limit drawn from 0 to $within s"
echo "time past the limit, s: median $median, max $worst (limit $worst_limit)"
echo "peak memory: $((worst_rss / 1024)) MB"
