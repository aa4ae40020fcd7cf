#!/usr/bin/env bash
# Installs what is missing, builds Velmora and starts it; a picture file name may follow.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
VELMORA_BUILD_DIR="$root/build" "$root/scripts/build.sh" -DVELMORA_BUILD_TESTS=OFF
exec "$root/build/velmora" "$@"
