#!/usr/bin/env bash
# Installs what is missing, builds Velmora with its tests and runs them, then runs the built
# program on a private X server through the acceptance scenarios.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
# The floors first: an include that reaches up fails here before anything is built.
python3 "$root/scripts/check_floors.py"
VELMORA_BUILD_DIR="$root/build" "$root/scripts/build.sh" -DVELMORA_BUILD_TESTS=ON
ctest --test-dir "$root/build" --output-on-failure -j "$(nproc)"
bash "$root/scripts/acceptance.sh"
