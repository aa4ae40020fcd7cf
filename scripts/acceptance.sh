#!/usr/bin/env bash
# The acceptance run: the built program on a private X server (Xvfb) with a window manager
# (openbox), driven from outside with real input (xdotool), through its real dialogs and the
# real clipboard (xclip), and judged from outside: screenshots, the files it writes, whether it
# ends. The scenarios are the table in tests/acceptance/scenarios.py.
#
#   bash scripts/acceptance.sh [--program build/velmora] [--verbose] [SCENARIO ...]
#
# Builds the program (the target velmora only) when it is missing. Prints PASS or FAIL per
# scenario and exits non-zero when any fails; a failing scenario's screen is saved in
# build/acceptance/ (or VELMORA_ACCEPTANCE_RESULTS).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
program=$root/build/velmora
if [[ ${1:-} == --program ]]; then
  program=$(realpath "$2")
  shift 2
fi
results=${VELMORA_ACCEPTANCE_RESULTS:-$root/build/acceptance}

for tool in Xvfb openbox xdotool xclip import xwininfo xdpyinfo xprop python3; do
  command -v "$tool" >/dev/null || { echo "acceptance.sh: $tool is missing (scripts/setup.sh installs it)" >&2; exit 1; }
done
if [[ ! -x $program && $program == "$root/build/velmora" ]]; then
  launcher=()
  if command -v ccache >/dev/null; then
    export CCACHE_BASEDIR=$root
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  fi
  cmake -S "$root" -B "$root/build" -G Ninja "${launcher[@]}" >/dev/null
  cmake --build "$root/build" -j "$(nproc)" --target velmora
fi
[[ -x $program ]] || { echo "acceptance.sh: no program at $program" >&2; exit 1; }

pids=()
home=$(mktemp -d)
cleanup() {
  local pid
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    pid=${pids[i]}
    kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null || true
  done
  rm -rf "$home"
}
trap cleanup EXIT

# The X server picks a display number no other server holds and tells it through a file.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$home/display" >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do [[ -s $home/display ]] && break; sleep 0.1; done
[[ -s $home/display ]] || { echo "acceptance.sh: the X server did not start" >&2; exit 1; }
export DISPLAY=":$(cat "$home/display")"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
# The program's own settings and Qt's stay out of the user's home.
export HOME=$home XDG_CONFIG_HOME=$home/.config XDG_RUNTIME_DIR=$home/runtime
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
xdpyinfo >/dev/null 2>&1 || { echo "acceptance.sh: the X server on $DISPLAY did not start" >&2; exit 1; }
# The window manager is up once it has named itself on the root window. Just after the server
# starts, openbox now and then fails to connect and ends; it is started again then.
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
for _ in 1 2 3; do
  openbox >>"$home/openbox.log" 2>&1 &
  pids+=($!)
  for _ in $(seq 100); do
    wm_running && break
    kill -0 "${pids[-1]}" 2>/dev/null || break
    sleep 0.1
  done
  wm_running && break
done
wm_running || { echo "acceptance.sh: openbox did not start:" >&2; cat "$home/openbox.log" >&2; exit 1; }

cd "$root"
python3 -B "$root/tests/acceptance/run.py" --program "$program" --results "$results" "$@"
