#!/usr/bin/env bash
# The program runs its start-up chain with no display into the main scene, twice over one data folder
# (a first run, then a start that reads what the first saved), says once that it runs without a window,
# ends normally with its seams line naming only defaults listed as open (seam_check.sh), and leaves the
# settings, the player list and the player's file behind. Pointed at an assets folder that is not there,
# it ends at once as for a bad option (exit 2), with one line naming it.
# Usage: program_startup_check.sh <helixor binary> <scratch folder>
set -euo pipefail
program=$1
data=$2
rm -rf "$data"
mkdir -p "$data"
log="$data/run.log"
status=0
"$program" --headless --frames 5 --data-dir "$data/saves" --assets-dir "$data/no-assets" >"$log" 2>&1 || status=$?
if [[ $status -ne 2 || $(wc -l <"$log") -ne 1 ]] || ! grep -q "assets folder '$data/no-assets' does not exist" "$log"; then
  echo "a missing assets folder gave exit $status and:"; cat "$log"; exit 1
fi
[[ ! -e "$data/saves" ]] || { echo "the refused run wrote saves"; exit 1; }
for run in first second; do
  # No display at all: the shell must notice and go offscreen by itself.
  if ! env -u DISPLAY -u WAYLAND_DISPLAY "$program" --fixed-step 0.0166667 --frames 700 --data-dir "$data/saves" \
      >"$log" 2>&1; then
    echo "the $run run failed:"; cat "$log"; exit 1
  fi
  grep -q "LoadScene: 'Main_Panels_helixor' True" "$log" || { echo "the $run run never reached the main scene:"; cat "$log"; exit 1; }
  [[ $(grep -c "running headless" "$log") -eq 1 ]] || { echo "the $run run did not say once that it runs headless:"; cat "$log"; exit 1; }
  [[ $(grep -c "online services are the local ones" "$log") -eq 1 ]] || { echo "no single line on the services:"; cat "$log"; exit 1; }
  if grep -q "unreadable\|cannot be read" "$log"; then echo "the $run run found damaged saves:"; cat "$log"; exit 1; fi
  grep -q "^ran 700 frames" "$log" || { echo "the $run run did not end after its frames:"; cat "$log"; exit 1; }
  here=$(dirname "${BASH_SOURCE[0]}")
  bash "$here/seam_check.sh" "$here/open_seams.txt" "$log" || { echo "in the $run run"; exit 1; }
done
for file in mgxxpxfalryl.savegame xuwoqaefdy.savegame yzsnozqnqhddefault.savegame; do
  [[ -f "$data/saves/GameData/$file" ]] || { echo "no $file after the runs"; ls -la "$data/saves/GameData"; exit 1; }
done
rm -rf "$data"
