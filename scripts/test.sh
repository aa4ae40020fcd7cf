#!/usr/bin/env bash
# Installs what is missing, builds Velmora with its tests and runs them, then runs the built
# program on a private X server through the acceptance scenarios.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
VELMORA_BUILD_DIR="$root/build" "$root/scripts/build.sh" -DVELMORA_BUILD_TESTS=ON
ctest --test-dir "$root/build" --output-on-failure -j "$(nproc)"
bash "$root/scripts/acceptance.sh"
