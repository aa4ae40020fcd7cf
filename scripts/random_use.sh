#!/usr/bin/env bash
# Long random-use runs of the main window: scripts/random_use.sh [events] [seed...]
# (default one million events from seeds 1, 2 and 3). Builds the run in build/ (or
# VELMORA_BUILD_DIR), runs one seed after the other at low priority and prints, per seed, the
# events played, the seconds, events per second and the longest event, or the fault found.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${VELMORA_BUILD_DIR:-$root/build}
events=${1:-1000000}
shift || true
seeds=("$@")
((${#seeds[@]} > 0)) || seeds=(1 2 3)

cmake --build "$build_dir" --target velmora_random_use_tests -j 2 >/dev/null
# A copy, so that building again while the runs go on does not change what they run.
program=$(mktemp)
install -m 700 "$build_dir/tests/velmora_random_use_tests" "$program"
trap 'rm -f "$program"' EXIT
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
status=0
for seed in "${seeds[@]}"; do
  log=$(mktemp)
  if VELMORA_RANDOM_USE_SEED=$seed VELMORA_RANDOM_USE_EVENTS=$events nice -n 19 "$program" >"$log" 2>&1; then
    grep '^random use:' "$log" | tail -n 1
  else
    status=1
    echo "random use: seed $seed FAILED"
    grep -q 'fault after event' "$log" && sed -n '/seed [0-9]*, fault after event/,/which /p' "$log" || tail -n 20 "$log"
  fi
  rm -f "$log"
done
exit $status
