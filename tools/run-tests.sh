#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test through CTest.
# Usage: run-tests.sh [preset] [ctest arguments...]   (preset: default, debug, asan, tsan)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
preset=default
if [[ $# -gt 0 && "$1" != -* ]]; then preset=$1; shift; fi
tools/install-deps.sh
extra=()
[[ "${CI:-}" == "true" ]] && extra+=(-DHELIXOR_WERROR=ON)
cmake --preset "$preset" "${extra[@]}"
jobs=$(tools/build-jobs.sh)
started=$(date +%s)
cmake --build --preset "$preset" -j "$jobs"
echo "run-tests: built the $preset preset in $(($(date +%s) - started)) s with $jobs jobs"
export SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null
ctest --preset "$preset" -j "$(nproc)" "$@"
