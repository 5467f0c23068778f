#!/usr/bin/env bash
# Every developer scene the program lists runs headless for 120 frames of 1/60 s and passes its own
# check (exit 0), each in a scratch working directory of its own (the screenshot and bake tools write
# there); an unknown scene name exits with 2 and names the scenes. Runs go three at a time. The screens
# check and the screen changes walk the whole game, far past 120 frames, and have tests of their own
# (screens_check.sh, screen_changes_check.sh).
# Usage: dev_scenes_check.sh <helixor binary> <assets folder> <scratch folder>
set -euo pipefail
program=$1
assets=$2
scratch=$3
rm -rf "$scratch"
mkdir -p "$scratch"
mapfile -t names < <("$program" --dev list | grep -vx -e screens -e screen_changes)
[[ ${#names[@]} -ge 1 ]] || { echo "--dev list gave no names"; exit 1; }

set +e
"$program" --dev nosuch >"$scratch/nosuch.log" 2>&1
code=$?
set -e
[[ $code -eq 2 ]] || { echo "--dev nosuch exited with $code, not 2:"; cat "$scratch/nosuch.log"; exit 1; }
grep -q "^${names[0]}$" "$scratch/nosuch.log" || { echo "--dev nosuch did not list the scenes:"; cat "$scratch/nosuch.log"; exit 1; }

run_one() {
  local name=$1 dir="$scratch/$1"
  mkdir -p "$dir"
  if ! (cd "$dir" && "$program" --headless --fixed-step 0.0166667 --frames 120 --dev "$name" \
        --data-dir "$dir/data" --assets-dir "$assets" >"$dir/run.log" 2>&1); then
    echo "dev scene '$name' failed:"; grep -v "OnLateUpdate: " "$dir/run.log"; return 1
  fi
  grep -q "dev scene '$name': its check passed" "$dir/run.log" || { echo "no verdict from '$name':"; cat "$dir/run.log"; return 1; }
}
export -f run_one
export program assets scratch
printf '%s\n' "${names[@]}" | xargs -P 3 -I{} bash -c 'run_one "$@"' _ {}
rm -rf "$scratch"
