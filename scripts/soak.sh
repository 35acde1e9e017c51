#!/usr/bin/env bash
# Plays N whole shifts of each automatic player (perfect, careless, random) on the headless game,
# built with AddressSanitizer and UndefinedBehaviorSanitizer, in parallel, and reports the shifts
# played and the faults found (a shift that did not end or contradicts its counters, a scene that
# threw, a sanitizer report). Exits 1 on any fault, keeping the logs of the runs that had one.
#   scripts/soak.sh N [--jobs J] [--chunk C] [--build DIR] [--keep DIR]
# Example: scripts/soak.sh 10000        (each run plays C=25 shifts; J defaults to the core count)
set -euo pipefail
cd "$(dirname "$0")/.."

usage() { sed -n '2,8p' "$0" | sed 's/^# \{0,1\}//'; exit 2; }
[[ $# -ge 1 && $1 =~ ^[0-9]+$ && $1 -gt 0 ]] || usage
shifts=$1
shift
jobs=$(nproc) chunk=25 build=build/test keep=""
while [[ $# -gt 0 ]]; do
  case $1 in
    --jobs) jobs=$2; shift 2 ;;
    --chunk) chunk=$2; shift 2 ;;
    --build) build=$2; shift 2 ;;
    --keep) keep=$2; shift 2 ;;
    *) usage ;;
  esac
done

# The sanitizer build of the test command; only the runner is (re)built here.
if [[ ! -f $build/build.ninja ]]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDOORWATCH_SANITIZE=ON -DDOORWATCH_WERROR=ON
fi
ninja -C "$build" doorwatch-sim >/dev/null
sim=$PWD/$build/tools/sim/doorwatch-sim

out=${keep:-$(mktemp -d /tmp/doorwatch-soak-XXXXXX)}
mkdir -p "$out"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$PWD/tests/lsan.supp:print_suppressions=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
export DOORWATCH_ADS=none DOORWATCH_POLL_URL=http://127.0.0.1:9/

# One line per run: policy, seed, shifts, language. Seeds differ between runs and policies.
plan=$out/plan
: >"$plan"
for policy in perfect careless random; do
  left=$shifts run=0
  while [[ $left -gt 0 ]]; do
    n=$((left < chunk ? left : chunk))
    echo "$policy $((100000 * ${#policy} + run * chunk + 1)) $n $((run % 3))" >>"$plan"
    left=$((left - n)) run=$((run + 1))
  done
done

echo "soak: $shifts shifts of each policy in $(wc -l <"$plan") runs, $jobs at a time; logs in $out"
# shellcheck disable=SC2016
xargs -P "$jobs" -L 1 bash -c '
  name="$0-$1"
  "'"$sim"'" --policy "$0" --seed "$1" --shifts "$2" --language "$3" >"'"$out"'/$name.jsonl" 2>"'"$out"'/$name.err"
  echo $? >"'"$out"'/$name.rc"
' <"$plan"

total_faults=0
for policy in perfect careless random; do
  played=0 ended=0 faults=0
  while read -r p seed n language; do
    [[ $p == "$policy" ]] || continue
    name="$p-$seed"
    played=$((played + n))
    summary=$(grep '"summary":true' "$out/$name.jsonl" || true)
    run_ended=$(grep -o '"ended":[0-9]*' <<<"$summary" | cut -d: -f2 || true)
    run_faults=$(grep -o '"faults":[0-9]*' <<<"$summary" | cut -d: -f2 || true)
    reports=$(grep -c -E 'ERROR: (Address|Leak)Sanitizer|runtime error:' "$out/$name.err" || true)
    run_ended=${run_ended:-0} run_faults=${run_faults:-0}
    bad=$((run_faults + (n - run_ended) + reports))
    if [[ $(cat "$out/$name.rc") != 0 && $bad -eq 0 ]]; then bad=1; fi  # it died some other way
    ended=$((ended + run_ended)) faults=$((faults + bad))
    if [[ $bad -eq 0 && -z $keep ]]; then rm -f "$out/$name.jsonl" "$out/$name.err" "$out/$name.rc"; fi
    if [[ $bad -ne 0 ]]; then echo "  fault: $policy --seed $seed --shifts $n --language $language (see $out/$name.*)"; fi
  done <"$plan"
  printf 'soak: %-8s %6d shifts played, %6d ended, %d faults\n' "$policy" "$played" "$ended" "$faults"
  total_faults=$((total_faults + faults))
done
echo "soak: $((3 * shifts)) shifts, $total_faults faults"
if [[ $total_faults -eq 0 && -z $keep ]]; then rm -rf "$out"; fi
[[ $total_faults -eq 0 ]]
