#!/usr/bin/env bash
# Fails when a C++ file differs from what clang-format makes of it.
# Usage: check-format.sh [--fix] [files...]   (default: every tracked C++ file)
set -uo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
fix=0
if [[ "${1:-}" == "--fix" ]]; then fix=1; shift; fi
if [[ $# -eq 0 ]]; then
  mapfile -t files < <(git ls-files '*.h' '*.cpp' '*.hpp' '*.inl'; git ls-files --others --exclude-standard '*.h' '*.cpp' '*.hpp' '*.inl')
else
  files=("$@")
fi
[[ ${#files[@]} -eq 0 ]] && exit 0
if ! command -v clang-format >/dev/null; then
  echo "check-format: clang-format is missing (tools/install-deps.sh)"; exit 1
fi
if [[ $fix -eq 1 ]]; then clang-format -i "${files[@]}"; exit 0; fi
bad=()
for f in "${files[@]}"; do
  [[ -f "$f" ]] || continue
  clang-format "$f" | cmp -s - "$f" || bad+=("$f")
done
if [[ ${#bad[@]} -gt 0 ]]; then
  echo "check-format: these files need clang-format (tools/check-format.sh --fix):"
  printf '  %s\n' "${bad[@]}"
  exit 1
fi
echo "check-format: ok (${#files[@]} files)"
