#!/usr/bin/env bash
# The program, the demo and the benchmarks refuse to run, at once (exit 2, one line), when what they are
# given cannot make a meaningful run: an assets folder that is empty or not found from the working
# folder (the line names the folder), a window larger than any device here draws, a demo seed that is
# not an integer of 32 bits. Nothing is written to the data folder by a refused run.
# Usage: refusals_check.sh <helixor> <helixor-demo> <scratch folder> <benchmark>...
set -euo pipefail
program=$1
demo=$2
scratch=$3
shift 3
rm -rf "$scratch"
mkdir -p "$scratch/empty" "$scratch/elsewhere"
log="$scratch/run.log"

# Runs "$@" from the folder given first, with no source folder to fall back on; wants exit 2 within
# 20 s and a single line holding the pattern.
refused() {
  local where=$1 pattern=$2 status=0
  shift 2
  (cd "$where" && env -u HELIXOR_SOURCE_DIR -u HELIXOR_ASSETS_DIR timeout 20 "$@") >"$log" 2>&1 || status=$?
  if [[ $status -ne 2 || $(wc -l <"$log") -ne 1 ]] || ! grep -qF -- "$pattern" "$log"; then
    echo "'$*' from $where gave exit $status and (wanted one line with: $pattern):"; cat "$log"; exit 1
  fi
}

refused "$scratch" "the assets folder '$scratch/empty' lacks what the start-up reads" \
  "$program" --assets-dir "$scratch/empty" --headless --frames 5 --data-dir "$scratch/saves"
refused "$scratch/elsewhere" "the assets folder 'assets' does not exist (in the working folder '$scratch/elsewhere')" \
  "$program" --headless --frames 5 --data-dir "$scratch/saves"
refused "$scratch" "bad value '16384' for --width" \
  "$program" --width 16384 --height 16384 --headless --frames 5 --data-dir "$scratch/saves"
[[ ! -e "$scratch/saves" ]] || { echo "a refused run wrote saves"; exit 1; }

refused "$scratch/elsewhere" "helixor-demo: the assets folder 'assets' does not exist" "$demo" --seconds 1
for seed in nan inf 1e30 2147483648 " 5" +5 24.5; do
  refused "$scratch" "helixor-demo: bad option '--seed $seed'" "$demo" --seed "$seed"
done

for bench in "$@"; do
  name=$(basename "$bench")
  refused "$scratch/elsewhere" "$name: the assets folder 'assets' does not exist (in the working folder '$scratch/elsewhere')" \
    "$bench"
done
rm -rf "$scratch"
