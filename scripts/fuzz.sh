#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build-fuzz/ and runs each for the given number of
# seconds (60 by default). Fails on any crash, leak, timeout or out-of-memory; the input that
# failed is left in build-fuzz/findings/ to be kept under tests/regressions/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
build="$root/build-fuzz"
"$root/scripts/setup.sh"
targets=(picture_load settings_file stamp_file save_load)
# Only the fuzz targets: the windows above start-up and exit are not fuzzed.
VELMORA_BUILD_DIR="$build" VELMORA_BUILD_TARGETS="${targets[*]/%/_fuzz}" "$root/scripts/build.sh" \
  -DVELMORA_FUZZ=ON -DVELMORA_BUILD_TESTS=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++

testdata="$root/../shared/testdata"
export QT_QPA_PLATFORM=offscreen
# The targets write their files to a memory file system where there is one: no disk syncs.
[[ -d /dev/shm && -w /dev/shm ]] && export TMPDIR=/dev/shm
mkdir -p "$build/findings"
status=0
for target in "${targets[@]}"; do
  corpus="$build/corpus/$target"
  mkdir -p "$corpus"
  seeds=("$root/tests/regressions/pictures")
  case $target in
    picture_load | stamp_file) [[ -d $testdata ]] && seeds+=("$testdata") ;;
    settings_file) seeds=("$root/fuzz/seeds/settings") ;;
    save_load) seeds=("$root/fuzz/seeds/save_load") ;;
  esac
  echo "== $target: $seconds s"
  if ! "$build/fuzz/${target}_fuzz" "$corpus" "${seeds[@]}" -dict="$root/fuzz/picture.dict" \
      -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 -max_len=65536 -print_final_stats=1 \
      -artifact_prefix="$build/findings/${target}-" 2>"$build/$target.log"; then
    echo "$target FAILED; see $build/$target.log and $build/findings/" >&2
    tail -n 40 "$build/$target.log" >&2
    status=1
  fi
  grep -E '^stat::number_of_executed_units|^stat::peak_rss_mb|^Done' "$build/$target.log" || true
done
exit $status
