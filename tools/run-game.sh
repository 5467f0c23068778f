#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game: in a window when there is a display, else the
# demo (the same game offscreen at 540 x 960, played by a script for 60 s of a "rush" run, with a PNG
# every 5 s; it prints one "demo:" line naming the folder). Arguments go to the game, or to the demo
# when there is no display (--seconds S, --screenshots DIR, --seed N, --level rush|stage).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
began=$(date +%s)
tools/install-deps.sh
cmake --preset default >/dev/null
jobs=$(tools/build-jobs.sh)
target=helixor_demo
[[ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]] && target=helixor
started=$(date +%s)
cmake --build --preset default --target "$target" -j "$jobs"
now=$(date +%s)
echo "run-game: built $target in $((now - started)) s with $jobs jobs ($((now - began)) s with the install)"
if [[ "$target" == helixor ]]; then exec build/default/helixor "$@"; fi
if [[ $# -eq 0 ]]; then set -- --screenshots "$root/build/default/demo-screenshots"; fi
SDL_VIDEODRIVER=offscreen exec build/default/tools/demo/helixor-demo "$@"
