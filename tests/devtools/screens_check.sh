#!/usr/bin/env bash
# The screens check at one window size: the program's "screens" developer scene, headless on a fixed
# step, must read every screen with no label clipped, none overlapping and every contrast at 3:1 or
# better, and exit 0.
# Usage: screens_check.sh <helixor binary> <assets folder> <scratch folder> <width> <height>
set -euo pipefail
program=$1
assets=$2
scratch=$3
width=$4
height=$5
rm -rf "$scratch"
mkdir -p "$scratch"
set +e
(cd "$scratch" && "$program" --dev screens --headless --fixed-step 0.0166667 --frames 6000 \
   --width "$width" --height "$height" --data-dir "$scratch/data" --assets-dir "$assets" >"$scratch/run.log" 2>&1)
code=$?
set -e
line=$(grep '^screens: shown=' "$scratch/run.log" || true)
echo "${line:-no screens line}"
if [[ $code -ne 0 ]]; then
  echo "the screens check exited with $code at ${width} x ${height}:"
  grep -E "screens: |check" "$scratch/run.log" | grep -v "OnLateUpdate: "
  exit 1
fi
[[ $line =~ clipped=0\ overlapping=0\ min_contrast=([0-9.]+) ]] || { echo "faults in: $line"; exit 1; }
awk -v c="${BASH_REMATCH[1]}" 'BEGIN { exit !(c >= 3.0) }' || { echo "contrast below 3: $line"; exit 1; }
rm -rf "$scratch"
