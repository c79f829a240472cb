#!/usr/bin/env bash
# Installs what a fresh Debian machine lacks to build and test Reelcut; installs only what is missing.
set -euo pipefail

packages=(g++ cmake ninja-build pkg-config libgtest-dev libgmock-dev libbenchmark-dev
          libcli11-dev nlohmann-json3-dev
          qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev
          qt6-tools-dev qt6-l10n-tools qt6-translations-l10n qt6-pdf-dev
          clang libclang-rt-14-dev
          coinor-libclp-dev coinor-libcbc-dev
          libqrencode-dev
          fonts-dejavu-core # the guide and its pictures of the window are set in DejaVu
          zbar-tools) # zbarimg: the tests read the labels' QR codes back

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if ! command -v apt-get >/dev/null 2>&1; then
    echo "deps.sh: this machine has no apt-get; install these packages by hand: ${missing[*]}" >&2
    exit 1
fi
sudo=""
if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1; then
        sudo="sudo"
    else
        echo "deps.sh: root or sudo is needed to install: ${missing[*]}" >&2
        exit 1
    fi
fi
echo "deps.sh: installing ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
