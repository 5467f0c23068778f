#!/usr/bin/env bash
# Builds the default preset and runs every benchmark, printing their figures.
# Extra arguments go to each benchmark (for example --benchmark_filter=Spline).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
tools/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default --target benchmarks
export SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null HELIXOR_SOURCE_DIR="$root"
for exe in build/default/bench/bench_*; do
  [[ -x "$exe" ]] || continue
  echo "== $(basename "$exe")"
  "$exe" "$@"
done
