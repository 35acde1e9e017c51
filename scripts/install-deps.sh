#!/usr/bin/env bash
# Installs the Debian packages Doorwatch needs that are missing (through sudo when not root).
# Usage: scripts/install-deps.sh [game|test]
set -euo pipefail

build_pkgs=(cmake ninja-build g++ pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libcairo2-dev libcurl4-openssl-dev libutf8proc-dev libfontconfig-dev libpng-dev
  fonts-dejavu-core fonts-courier-prime fonts-wqy-microhei)
test_pkgs=(googletest libgtest-dev libbenchmark-dev xvfb xauth clang-format clang libclang-rt-dev)

wanted=("${build_pkgs[@]}")
if [ "${1:-game}" = test ]; then wanted+=("${test_pkgs[@]}"); fi

missing=()
for p in "${wanted[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
