#!/usr/bin/env bash
# With a display (Xvfb) and no size on the command line the program opens a portrait window: 540 x 960
# on a tall screen, 9:16 at 90 % of the height of a short one; with --width and --height it opens at
# that size. The window's size is what the shell measured of the real window (its log line).
# Usage: program_window_check.sh <helixor binary> <scratch folder>
set -euo pipefail
program=$1
scratch=$2
rm -rf "$scratch"
mkdir -p "$scratch"
command -v xvfb-run >/dev/null || { echo "xvfb-run is missing (tools/deps.txt lists xvfb and xauth)"; exit 1; }
check() {
  local screen=$1 expected=$2
  shift 2
  local log="$scratch/run-${screen}.log"
  if ! xvfb-run -a -s "-screen 0 ${screen}x24" env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER \
      "$program" --fixed-step 0.0166667 --frames 30 --data-dir "$scratch/saves" "$@" >"$log" 2>&1; then
    echo "the run on a ${screen} screen failed:"; cat "$log"; exit 1
  fi
  grep -q "running headless" "$log" && { echo "the run on a ${screen} screen found no display:"; cat "$log"; exit 1; }
  grep -q "Application: a window of ${expected} pixels" "$log" ||
    { echo "on a ${screen} screen the window is not ${expected}:"; grep "a window of" "$log" || cat "$log"; exit 1; }
}
check 1280x1024 "518 x 921"
check 1440x2560 "540 x 960"
check 1280x720 "365 x 648"
check 1280x1024 "800 x 600" --width 800 --height 600
rm -rf "$scratch"
