#!/usr/bin/env bash
# Copy and paste between Velmora and another program (xclip) through a real X clipboard, on a
# private X server: the window tests named ClipboardExchange, which skip under the offscreen
# platform that ctest uses. Builds the window tests in build/ first.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
cmake -S "$root" -B "$root/build" -G Ninja -DVELMORA_BUILD_TESTS=ON >/dev/null
cmake --build "$root/build" -j "$(nproc)" --target velmora_mainwindow_tests
QT_QPA_PLATFORM=xcb xvfb-run -a -s '-screen 0 1280x1024x24' "$root/build/tests/velmora_mainwindow_tests" --gtest_filter='ClipboardExchange.*'
