#!/usr/bin/env bash
# Runs the real game in a real X window under Xvfb for 120 frames, saves the last frame, and
# checks that the picture is not blank.
#   smoke.sh DOORWATCH PNG_CHECK OUT.png --test-scene
#   smoke.sh DOORWATCH PNG_CHECK OUT.png --needs-scene HAS_SCENE NAME
# Exits 77 (skipped) when xvfb-run is not installed or the scene does not exist yet.
set -u
game=$1 check=$2 out=$3
shift 3
args=()
if [[ ${1:-} == --test-scene ]]; then
  args+=(--test-scene)
elif [[ ${1:-} == --needs-scene ]]; then
  if ! "$2" "$3"; then
    echo "skipped: the game has no scene $3 yet"
    exit 77
  fi
fi
if ! command -v xvfb-run >/dev/null 2>&1; then
  echo "skipped: xvfb-run is not installed (Debian package xvfb)"
  exit 77
fi
rm -f "$out"
# A fresh data folder each run, so the game starts as on a first launch.
if [[ -n ${DOORWATCH_DATA_DIR:-} ]]; then
  rm -rf "$DOORWATCH_DATA_DIR"
  mkdir -p "$DOORWATCH_DATA_DIR"
fi
# SDL unloads the X11 libraries it loaded before the process ends, so in a sanitizer build their
# caches show up as leaks of an unknown library that no suppression can name. The back end's own
# leak checks run in its unit tests on SDL's offscreen drivers instead.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy \
  xvfb-run -a -s "-screen 0 1920x1080x24" \
  "$game" "${args[@]}" --windowed --screenshot "$out" --frames 120
rc=$?
if [[ $rc -ne 0 ]]; then
  echo "doorwatch exited with $rc"
  exit 1
fi
exec "$check" "$out" 1920 1080 64
