#!/usr/bin/env bash
# Installs what is missing, builds, and calculates the sample job.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/deps.sh"
"$root/scripts/build.sh"
build="${REELCUT_BUILD_DIR:-$root/build}"
if [ $# -eq 0 ]; then
    set -- --ini "$root/examples/Reelcut.ini" --stock "$root/examples/St.dat" --order "$root/examples/Or.dat"
fi
exec "$build/cli/reelcut-cli" "$@"
