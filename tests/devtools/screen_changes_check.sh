#!/usr/bin/env bash
# The screen changes at a portrait phone's size: the program's "screen_changes" developer scene,
# headless on a fixed step, must play every change through with no screen drawn over one still playing
# out, the promotion's video fading with its screen and its countdown running on, and exit 0.
# Usage: screen_changes_check.sh <helixor binary> <assets folder> <scratch folder>
set -euo pipefail
program=$1
assets=$2
scratch=$3
rm -rf "$scratch"
mkdir -p "$scratch"
set +e
(cd "$scratch" && "$program" --dev screen_changes --headless --fixed-step 0.0166667 --frames 6000 \
   --data-dir "$scratch/data" --assets-dir "$assets" >"$scratch/run.log" 2>&1)
code=$?
set -e
line=$(grep '^screen_changes: changes=' "$scratch/run.log" || true)
echo "${line:-no screen_changes line}"
if [[ $code -ne 0 ]]; then
  echo "the screen changes scene exited with $code:"
  grep -E "screen_changes: |check" "$scratch/run.log" | grep -v "OnLateUpdate: " | grep -v " frame [0-9]*: panel="
  exit 1
fi
[[ $line =~ changes=([0-9]+)\ frames=[0-9]+\ overlaps=0\ faults=0 ]] || { echo "faults in: $line"; exit 1; }
[[ ${BASH_REMATCH[1]} -ge 1 ]] || { echo "no change was played: $line"; exit 1; }
rm -rf "$scratch"
