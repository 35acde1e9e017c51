#!/usr/bin/env bash
# Runs one fuzz target for a few seconds on its corpus folder (made and seeded by the target itself).
#   run.sh TARGET CORPUS SECONDS
# Exits 77 (skipped) when the target was not built (no clang or no libFuzzer runtime).
set -u
target=$1 corpus=$2 seconds=$3
if [[ ! -x $target ]]; then
  echo "skipped: $target was not built (install clang and libclang-rt-dev)"
  exit 77
fi
mkdir -p "$corpus"
exec "$target" -max_total_time="$seconds" -timeout=5 -rss_limit_mb=2048 -print_final_stats=1 "$corpus"
