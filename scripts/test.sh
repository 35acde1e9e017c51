#!/usr/bin/env bash
# Builds Doorwatch with AddressSanitizer and UndefinedBehaviorSanitizer, warnings as errors, and
# runs every test (unit, scenario, soak and the real-window smoke test under Xvfb).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh test
scripts/check-format.sh
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDOORWATCH_SANITIZE=ON -DDOORWATCH_WERROR=ON
ninja -C build/test
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$PWD/tests/lsan.supp:print_suppressions=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
ctest --test-dir build/test --output-on-failure -j "$(nproc)"
