#!/usr/bin/env bash
# Builds the save reader's fuzz target with clang 14 in build/fuzz (a folder of its own) and runs
# it for a bounded time from the committed corpus. Fails on a crash, a leak or a time-out; the
# failing input is kept so it can join fuzz/corpus/save_reader/, which the app tests replay.
# Usage: run_save_reader.sh [seconds] [--merge]   (--merge adds the new inputs, minimised, to the corpus)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
seconds=60
merge=0
for arg in "$@"; do
  case "$arg" in
    --merge) merge=1 ;;
    *) seconds=$arg ;;
  esac
done
build="$root/build/fuzz"
corpus="$root/fuzz/corpus/save_reader"
work="$build/save_reader_corpus"
artifacts="$build/save_reader_artifacts/"

CC=clang-14 CXX=clang++-14 cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHELIXOR_FUZZ=ON >/dev/null
cmake --build "$build" --target save_reader -j "$(nproc)"

rm -rf "$work" "$artifacts"
mkdir -p "$work" "$artifacts"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1
status=0
"$build/fuzz/save_reader" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
  -artifact_prefix="$artifacts" -print_final_stats=1 "$work" "$corpus" || status=$?
if [[ $status -ne 0 ]]; then
  echo "fuzz: save_reader failed (exit $status); the input is in $artifacts" >&2
  echo "fuzz: after the fix, copy it into fuzz/corpus/save_reader/ so the tests replay it" >&2
  exit 1
fi
if [[ $merge -eq 1 ]]; then
  "$build/fuzz/save_reader" -merge=1 "$corpus" "$work"
fi
echo "fuzz: save_reader ran ${seconds} s without a fault"
