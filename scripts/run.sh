#!/usr/bin/env bash
# Installs what is missing, builds, and opens the Reelcut window. On a machine without a display it
# calculates the sample job with the command-line calculator instead.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/deps.sh"
"$root/scripts/build.sh"
build="${REELCUT_BUILD_DIR:-$root/build}"

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    # The window keeps its files beside the program: start a new user with the sample job.
    data="${REELCUT_DATA_DIR:-$build/ui}"
    if [ ! -e "$data/St.dat" ] && [ ! -e "$data/Or.dat" ]; then
        cp "$root/examples/St.dat" "$root/examples/Or.dat" "$data/"
    fi
    exec "$build/ui/reelcut" "$@"
fi

echo "run.sh: no display here; calculating the sample job with reelcut-cli instead." >&2
exec "$build/cli/reelcut-cli" --ini "$root/examples/Reelcut.ini" \
    --stock "$root/examples/St.dat" --order "$root/examples/Or.dat"
