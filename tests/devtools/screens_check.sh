#!/usr/bin/env bash
# The screens check at one window size: the program's "screens" developer scene, headless on a fixed
# step, must read every screen with no label or other drawn element clipped, overlapping or off the
# window, more elements than labels, every label's contrast at 3:1 or better, the steering hint white
# on at most a twentieth of its pixels and hiding at most a tenth of the crosshair, and exit 0.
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
hint=$(grep '^hint: ' "$scratch/run.log" || true)
echo "${line:-no screens line}"
echo "${hint:-no hint line}"
if [[ $code -ne 0 ]]; then
  echo "the screens check exited with $code at ${width} x ${height}:"
  grep -E "screens: |check" "$scratch/run.log" | grep -v "OnLateUpdate: "
  exit 1
fi
[[ $line =~ labels=([0-9]+)\ elements=([0-9]+)\ clipped=0\ overlapping=0\ off_screen=0\ min_contrast=([0-9.]+) ]] ||
  { echo "faults in: $line"; exit 1; }
labels=${BASH_REMATCH[1]}
elements=${BASH_REMATCH[2]}
contrast=${BASH_REMATCH[3]}
(( elements > labels )) || { echo "no more elements than labels read: $line"; exit 1; }
awk -v c="$contrast" 'BEGIN { exit !(c >= 3.0) }' || { echo "contrast below 3: $line"; exit 1; }
[[ $hint =~ near_white=([0-9.]+)\ crosshair_hidden=([0-9.]+) ]] || { echo "the hint was not read: $hint"; exit 1; }
awk -v w="${BASH_REMATCH[1]}" -v h="${BASH_REMATCH[2]}" 'BEGIN { exit !(w <= 0.05 && h <= 0.10) }' ||
  { echo "the hint turns white or hides the crosshair: $hint"; exit 1; }
rm -rf "$scratch"
