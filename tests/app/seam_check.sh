#!/usr/bin/env bash
# A product run's seam check: the run's output holds exactly one "seams: defaults_reached=N name,..."
# line, its N names are N distinct hooks, and every one of them is in the list of seams still open
# (open_seams.txt beside this script: one hook a line, "#" starts a comment). Listed hooks the run did
# not reach are named, without failing: their line may be ready to go.
# Usage: seam_check.sh <list> <log>               checks the output a run left in <log>
#        seam_check.sh <list> --run <command...>  runs the command without a display, then checks it
set -euo pipefail
list=$1
shift
if [[ ${1:-} == "--run" ]]; then
  shift
  log=$(mktemp)
  trap 'rm -f "$log"' EXIT
  if ! env -u DISPLAY -u WAYLAND_DISPLAY "$@" >"$log" 2>&1; then
    echo "the run failed:"; tail -30 "$log"; exit 1
  fi
else
  log=$1
fi

[[ $(grep -c '^seams: defaults_reached=' "$log") -eq 1 ]] || { echo "not one seams line in the output:"; tail "$log"; exit 1; }
line=$(grep '^seams: defaults_reached=' "$log")
pattern='^seams: defaults_reached=([0-9]+)( (.+))?$'
[[ $line =~ $pattern ]] || { echo "not a seams line: $line"; exit 1; }
count=${BASH_REMATCH[1]}
reached=()
[[ -n ${BASH_REMATCH[3]:-} ]] && IFS=',' read -r -a reached <<<"${BASH_REMATCH[3]}"
[[ ${#reached[@]} -eq $count ]] || { echo "the line counts $count but names ${#reached[@]}: $line"; exit 1; }
[[ $(printf '%s\n' "${reached[@]+"${reached[@]}"}" | sort -u | grep -c .) -eq $count ]] ||
  { echo "a hook is named twice: $line"; exit 1; }

open=()
while IFS= read -r entry; do
  entry=${entry%%#*}
  entry=$(sed -e 's/^[[:space:]]*//' -e 's/[[:space:]]*$//' <<<"$entry")
  [[ -n $entry ]] && open+=("$entry")
done <"$list"

unlisted=()
for hook in "${reached[@]+"${reached[@]}"}"; do
  found=0
  for entry in "${open[@]+"${open[@]}"}"; do [[ $hook == "$entry" ]] && found=1 && break; done
  [[ $found -eq 1 ]] || unlisted+=("$hook")
done
for entry in "${open[@]+"${open[@]}"}"; do
  found=0
  for hook in "${reached[@]+"${reached[@]}"}"; do [[ $hook == "$entry" ]] && found=1 && break; done
  [[ $found -eq 1 ]] || echo "note: listed as open but not reached in this run: $entry"
done
if [[ ${#unlisted[@]} -gt 0 ]]; then
  echo "defaults reached whose part is not listed as still to be built (wire it, or list it in $list):"
  printf '  %s\n' "${unlisted[@]}"
  exit 1
fi
echo "seams: $count defaults reached, all listed as open"
