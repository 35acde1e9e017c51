#!/usr/bin/env bash
# Builds Doorwatch and starts the game.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh game
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DDOORWATCH_TESTS=OFF -DDOORWATCH_BENCH=OFF
ninja -C build/release doorwatch
exec build/release/app/doorwatch "$@"
