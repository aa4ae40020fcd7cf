#!/usr/bin/env bash
# Configures and builds Velmora in build/ (or the folder given by VELMORA_BUILD_DIR), passing
# any arguments on to CMake; VELMORA_BUILD_TARGETS, when set, names the only targets to build.
# Where ccache is installed it is used, with paths taken relative to this folder so that clones
# in different places share what was compiled.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${VELMORA_BUILD_DIR:-build}
launcher=()
if command -v ccache >/dev/null; then
  export CCACHE_BASEDIR=$PWD
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B "$build_dir" -G Ninja "${launcher[@]}" "$@" >/dev/null
targets=()
for target in ${VELMORA_BUILD_TARGETS:-}; do targets+=(--target "$target"); done
cmake --build "$build_dir" -j "$(nproc)" "${targets[@]}"
