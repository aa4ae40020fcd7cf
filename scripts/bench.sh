#!/usr/bin/env bash
# Builds the benchmarks in release mode and runs each program, or those whose names are given
# (for example: scripts/bench.sh surface_bench).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
VELMORA_BUILD_DIR="$root/build-bench" "$root/scripts/build.sh" \
  -DCMAKE_BUILD_TYPE=Release -DVELMORA_BUILD_TESTS=OFF -DVELMORA_BUILD_BENCH=ON
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
programs=("$@")
if ((${#programs[@]} == 0)); then
  mapfile -t programs < <(cd "$root/bench" && ls -- *_bench.cpp | sed 's/\.cpp$//')
fi
for program in "${programs[@]}"; do
  "$root/build-bench/bench/$program"
done
