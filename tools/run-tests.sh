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
# Under AddressSanitizer, a test process that drew through llvmpipe with its thread count left to the
# driver crashed LeakSanitizer's check at exit ("Tracer caught signal 11") most times when run by
# CTest; with the count named (2, 8 and 14 to 16 tried, as many as the cores by default) it runs clean.
# The pictures do not depend on the count.
if [[ "$preset" == asan ]]; then export LP_NUM_THREADS="${LP_NUM_THREADS:-$(nproc)}"; fi
ctest --preset "$preset" -j "$(nproc)" "$@"
