#!/usr/bin/env bash
# Configures and builds Velmora in build/ (or the folder given by VELMORA_BUILD_DIR), passing
# any arguments on to CMake.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${VELMORA_BUILD_DIR:-build}
cmake -S . -B "$build_dir" -G Ninja "$@" >/dev/null
cmake --build "$build_dir" -j "$(nproc)"
