#!/usr/bin/env bash
# Builds Reelcut in Release (build-package/) and makes the Debian package reelcut_<version>_<arch>.deb
# there. Install it with: sudo apt-get install ./build-package/reelcut_*.deb
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/deps.sh"
if ! command -v dpkg-shlibdeps >/dev/null 2>&1; then
    echo "package.sh: installing dpkg-dev for the package's library dependencies" >&2
    DEBIAN_FRONTEND=noninteractive ${SUDO:-} apt-get install -y -qq --no-install-recommends dpkg-dev
fi
REELCUT_BUILD_DIR="$root/build-package" "$root/scripts/build.sh" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX=/usr -DREELCUT_BUILD_TESTS=OFF -DREELCUT_BUILD_BENCH=OFF
cd "$root/build-package"
cpack -G DEB
ls -1 "$root"/build-package/reelcut_*.deb
