#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build-fuzz/ and runs each for the given number of
# seconds (60 by default). Fails on any crash, leak, timeout or out-of-memory; the input that
# failed is left in build-fuzz/findings/ to be kept under tests/regressions/. The cost target is
# built apart in build-fuzz-cost/, without sanitizers and with the real size limit, and is fed
# inputs of up to 1 MiB.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
build="$root/build-fuzz"
"$root/scripts/setup.sh"
targets=(picture_load settings_file stamp_file save_load clipboard_picture)
# Only the fuzz targets: the windows above start-up and exit are not fuzzed.
VELMORA_BUILD_DIR="$build" VELMORA_BUILD_TARGETS="${targets[*]/%/_fuzz}" "$root/scripts/build.sh" \
  -DVELMORA_FUZZ=ON -DVELMORA_BUILD_TESTS=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++

cost_build="$root/build-fuzz-cost"
VELMORA_BUILD_DIR="$cost_build" VELMORA_BUILD_TARGETS=picture_cost_fuzz "$root/scripts/build.sh" \
  -DVELMORA_FUZZ=ON -DVELMORA_FUZZ_COST=ON -DVELMORA_BUILD_TESTS=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++

testdata="$root/../shared/testdata"
export QT_QPA_PLATFORM=offscreen
# The targets write their files to a memory file system where there is one: no disk syncs.
[[ -d /dev/shm && -w /dev/shm ]] && export TMPDIR=/dev/shm
mkdir -p "$build/findings"
status=0
for target in "${targets[@]}" picture_cost; do
  corpus="$build/corpus/$target"
  mkdir -p "$corpus"
  seeds=("$root/tests/regressions/pictures")
  program="$build/fuzz/${target}_fuzz"
  # Limits the targets hold their inputs to; the cost target's own bounds are tighter than these.
  limits=(-rss_limit_mb=2048 -timeout=10 -max_len=65536)
  case $target in
    picture_load | stamp_file) [[ -d $testdata ]] && seeds+=("$testdata") ;;
    settings_file) seeds=("$root/fuzz/seeds/settings") ;;
    save_load) seeds=("$root/fuzz/seeds/save_load") ;;
    clipboard_picture) seeds=("$root/fuzz/seeds/clipboard") ;;
    picture_cost)
      program="$cost_build/fuzz/picture_cost_fuzz"
      seeds+=("$root/fuzz/seeds/cost")
      limits=(-rss_limit_mb=6144 -malloc_limit_mb=6144 -timeout=60 -max_len=1048576)
      ;;
  esac
  echo "== $target: $seconds s"
  if ! "$program" "$corpus" "${seeds[@]}" -dict="$root/fuzz/picture.dict" \
      -max_total_time="$seconds" "${limits[@]}" -print_final_stats=1 \
      -artifact_prefix="$build/findings/${target}-" 2>"$build/$target.log"; then
    echo "$target FAILED; see $build/$target.log and $build/findings/" >&2
    tail -n 40 "$build/$target.log" >&2
    status=1
  fi
  grep -E '^stat::number_of_executed_units|^stat::peak_rss_mb|^Done' "$build/$target.log" || true
done
exit $status
