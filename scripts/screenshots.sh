#!/usr/bin/env bash
# Retakes the README's screenshots: starts a private X server (Xvfb) with a window manager, runs
# the built program in it, draws with xdotool as a user would, and saves each shot in docs/.
#
#   bash scripts/screenshots.sh              # every shot
#   bash scripts/screenshots.sh main_window  # only the ones named
#
# Needs Xvfb, openbox, xdotool, ImageMagick and xdpyinfo (bash scripts/setup.sh installs them) and
# a built program in build/ (or VELMORA_BUILD_DIR). A new shot is one function named
# shot_<name> that leaves the window to photograph on screen, and its name in the list below.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
velmora=${VELMORA_BUILD_DIR:-$root/build}/velmora
docs=$root/docs
all_shots=(main_window icon_editor stamp_library spray_options)

for tool in Xvfb openbox xdotool import xdpyinfo; do
  command -v "$tool" >/dev/null || { echo "screenshots.sh: $tool is missing" >&2; exit 1; }
done
[[ -x "$velmora" ]] || { echo "screenshots.sh: no program at $velmora; build it first" >&2; exit 1; }

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

start_display() {
  local n
  for n in $(seq 90 140); do
    [[ -e /tmp/.X11-unix/X$n || -e /tmp/.X$n-lock ]] || break
  done
  Xvfb ":$n" -screen 0 800x600x24 -nolisten tcp >/dev/null 2>&1 &
  pids+=($!)
  export DISPLAY=":$n"
  unset QT_QPA_PLATFORM
  for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
  openbox >/dev/null 2>&1 &
  pids+=($!)
  sleep 0.5
}

# start_velmora LINE... [-- ARGUMENT...]: runs the program in a folder of its own, with a
# settings file of the lines given, and waits for its window.
start_velmora() {
  local folder lines=()
  folder=$(mktemp -d "$work/run.XXXX")
  while (($#)) && [[ $1 != -- ]]; do lines+=("$1"); shift; done
  (($#)) && shift
  printf '%s\r\n' "${lines[@]}" >"$folder/velmora.ini"
  (cd "$folder" && exec "$velmora" "$@" >/dev/null 2>&1) &
  pids+=($!)
  # The main window's title names the picture: "Untitled – Velmora" for a new one.
  window=$(xdotool search --sync --onlyvisible --limit 1 --name ' – Velmora$')
  sleep 2
}

# wait_window TITLE: the id of the window of that whole title, once it shows.
wait_window() {
  xdotool search --sync --onlyvisible --limit 1 --name "^$1\$"
}

# click_in WINDOW X Y: clicks a point of the window's inside.
click_in() {
  xdotool mousemove --window "$1" "$2" "$3" click 1
  sleep 0.3
}

# The screen position of the canvas's top-left pixel: the first white pixel down a column
# through the canvas, below the menu bar and the scroll bar.
find_canvas() {
  local x y
  eval "$(xdotool getwindowgeometry --shell "$window")"
  x=$((X + 140))
  for _ in $(seq 20); do
    y=$(import -window root -crop "1x200+$x+$Y" txt:- | awk -F'[:,]' '!found && /#FFFFFF/ { print $2; found = 1 }')
    [[ -n $y ]] && break
    sleep 0.5
  done
  [[ -n $y ]] || { echo "screenshots.sh: no canvas found in the window" >&2; exit 1; }
  canvas_x=$((X + 88))
  canvas_y=$((Y + y))
}

# drag BUTTON X1 Y1 X2 Y2 [X Y ...] [--shift]: presses at the first canvas point, moves through
# the others and lets go at the last.
drag() {
  local button=$1 shift_key=false points=()
  shift
  for arg in "$@"; do [[ $arg == --shift ]] && shift_key=true || points+=("$arg"); done
  $shift_key && xdotool keydown shift
  xdotool mousemove $((canvas_x + points[0])) $((canvas_y + points[1])) mousedown "$button"
  local i
  for ((i = 2; i < ${#points[@]}; i += 2)); do
    xdotool mousemove $((canvas_x + points[i])) $((canvas_y + points[i + 1]))
    sleep 0.02
  done
  xdotool mouseup "$button"
  $shift_key && xdotool keyup shift
  sleep 0.2
}

# tool N: clicks tool-bar button N (1 freehand ... 11 stamp), 23 pixels a button.
tool() {
  xdotool mousemove $((canvas_x - 88 + 12)) $((canvas_y - 32 + 23 * ($1 - 1) + 11)) click 1
  sleep 0.3
}

# save_shot NAME [WINDOW]: the whole screen, or the one window with its frame.
save_shot() {
  xdotool mousemove 799 599
  sleep 0.5
  if (($# > 1)); then
    import -window "$(frame_of "$2")" "$docs/$1.png"
  else
    import -window root "$docs/$1.png"
  fi
  echo "saved docs/$1.png"
}

# frame_of WINDOW: the window manager's frame around the window (the window itself without one).
frame_of() {
  local id=$1 parent
  while parent=$(xwininfo -children -id "$id" | awk '/Parent window id:/ { print $4 }') &&
    [[ -n $parent && $(xwininfo -root | awk '/Window id:/ { print $4 }') != "$parent" ]]; do
    id=$parent
  done
  echo "$id"
}

# The drawing of the main window's shot, for the shots of the other windows to sit over.
start_with_drawing() {
  start_velmora 16 16 1 "" "" 6299680 2105552 3186736 37119 8448255 3 0 0 14 20
  find_canvas
  draw_house
}

# A house under the sun on a meadow: navy outlines (left button), a red roof (right button),
# green grass and leaves (Shift + left), an orange sun (Shift + right), filled in light yellow.
# The tree's crown is a wobbly loop drawn freehand, twice round.
draw_house() {
  tool 6   # box: the house, with a door
  drag 1 140 180 300 300
  drag 1 200 230 240 300
  tool 2   # line: the roof
  drag 3 130 182 220 110
  drag 3 220 110 310 182
  tool 3   # circle: the sun
  drag 3 400 40 470 110 --shift
  tool 1   # freehand: the grass
  drag 1 10 320 60 310 110 325 170 305 230 322 300 308 360 324 420 306 470 320 520 310 --shift
  local crown
  crown=$(awk 'BEGIN { for (a = 0; a <= 12.6; a += 0.25) { r = 34 + 5 * sin(7 * a) - a; printf "%d %d ", 422 + r * cos(a), 195 + r * sin(a) } }')
  # shellcheck disable=SC2086
  drag 1 $crown --shift
  tool 2   # line: the trunk
  drag 1 422 232 422 312
}

# The main window with the house. The settings: curve, fill mode, point, the four button colours,
# fill colour, pen width 3, solid fill, stamping off, spray thickness and density.
shot_main_window() {
  start_with_drawing
  save_shot main_window
  kill "${pids[-1]}"
}

# The icon editor (File > Icon Editor) with a small face drawn cell by cell.
shot_icon_editor() {
  start_with_drawing
  xdotool key ctrl+i
  local editor
  editor=$(wait_window "Icon Editor")
  sleep 1
  # The grid: 32 x 32 cells over 269 pixels, inside a border at (40, 8).
  cell() { click_in "$editor" $((42 + ($1 * 269 + 134) / 32)) $((10 + ($2 * 269 + 134) / 32)); }
  local x y
  for x in 10 11 20 21; do for y in 10 11; do cell "$x" "$y"; done; done
  # The smile: its corners two rows up, its middle flat.
  for x in $(seq 8 23); do cell "$x" $((x < 10 || x > 21 ? 20 : x < 12 || x > 19 ? 21 : 22)); done
  save_shot icon_editor "$editor"
  kill "${pids[-1]}"
}

# The stamp library, opened from Options > Stamp Tool options, over the drawing.
shot_stamp_library() {
  start_with_drawing
  xdotool key ctrl+m
  local options library
  options=$(wait_window "Stamp Tool Options")
  sleep 0.5
  click_in "$options" 210 16   # Load stamp from library
  library=$(wait_window "Load new stamp")
  sleep 1
  save_shot stamp_library "$library"
  kill "${pids[-1]}"
}

# An option window: the spray's, with its sample.
shot_spray_options() {
  start_with_drawing
  xdotool key ctrl+p
  local options
  options=$(wait_window "Spray Tool options")
  sleep 1
  save_shot spray_options "$options"
  kill "${pids[-1]}"
}

start_display
mkdir -p "$docs"
for shot in "${@:-${all_shots[@]}}"; do
  "shot_$shot"
done
