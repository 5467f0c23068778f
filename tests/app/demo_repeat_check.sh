#!/usr/bin/env bash
# The demo, shortened, run twice with no display: each run flies a "rush" run that ends by its time, a
# death or the goal, having flown some distance, ends with exactly one summary line and leaves PNGs in
# the folder it names; both runs agree on frames, distance, coins, stars and score.
# Usage: demo_repeat_check.sh <helixor-demo binary> <scratch folder> <run seconds>
set -euo pipefail
demo=$1
scratch=$2
seconds=$3
rm -rf "$scratch"
mkdir -p "$scratch"
figures=()
for run in 1 2; do
  log="$scratch/run$run.log"
  if ! env -u DISPLAY -u WAYLAND_DISPLAY "$demo" --seconds "$seconds" --screenshots "$scratch/shots$run" \
      >"$log" 2>&1; then
    echo "demo run $run failed:"; tail -20 "$log"; exit 1
  fi
  [[ $(grep -c '^demo: ' "$log") -eq 1 ]] || { echo "run $run did not print one demo line:"; tail "$log"; exit 1; }
  line=$(tail -n 1 "$log")
  pattern='^demo: frames=([0-9]+) seconds=[0-9.]+ fps=[0-9.]+ distance=([0-9.]+) coins=([0-9]+) stars=([0-9]+) score=([0-9]+) end=(time|died|goal) screenshots=(.+)$'
  [[ $line =~ $pattern ]] || { echo "run $run: not a finished demo line: $line"; exit 1; }
  frames=${BASH_REMATCH[1]} distance=${BASH_REMATCH[2]} folder=${BASH_REMATCH[7]}
  [[ $folder == "$scratch/shots$run" ]] || { echo "run $run names $folder"; exit 1; }
  awk -v d="$distance" 'BEGIN { exit !(d > 0) }' || { echo "run $run flew no distance: $line"; exit 1; }
  shots=$(find "$folder" -name '*.png' | wc -l)
  [[ $shots -ge 2 ]] || { echo "run $run left $shots PNGs in $folder"; exit 1; }
  figures+=("frames=$frames distance=$distance coins=${BASH_REMATCH[3]} stars=${BASH_REMATCH[4]} score=${BASH_REMATCH[5]}")
done
[[ "${figures[0]}" == "${figures[1]}" ]] || { echo "the runs differ: ${figures[0]} / ${figures[1]}"; exit 1; }
rm -rf "$scratch"
