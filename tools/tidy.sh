#!/usr/bin/env bash
# Runs clang-tidy with the project's checks over the given files (default: all sources),
# using the compile commands of the default build.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
[[ -f build/default/compile_commands.json ]] || cmake --preset default >/dev/null
if [[ $# -eq 0 ]]; then mapfile -t files < <(git ls-files '*.cpp'); else files=("$@"); fi
clang-tidy -p build/default --quiet "${files[@]}"
