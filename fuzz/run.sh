#!/usr/bin/env bash
# Builds one fuzz target with clang 14 in build/fuzz (a folder of its own) and runs it for a
# bounded time from its committed corpus, fuzz/corpus/<target>/. Fails on a crash, a leak, a
# broken check or a time-out; the failing input is kept so it can join the corpus, which the app
# tests replay.
# Usage: run.sh <target> [seconds] [--merge]   (targets: save_reader, json_assets, command_line,
#        audio_decoder, png_reader; --merge adds the new inputs, minimised, to the corpus; FUZZ_JOBS
#        caps the build's jobs)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
if [[ $# -lt 1 ]]; then
  echo "usage: $0 <target> [seconds] [--merge]" >&2
  exit 2
fi
target=$1
shift
seconds=60
merge=0
for arg in "$@"; do
  case "$arg" in
    --merge) merge=1 ;;
    *) seconds=$arg ;;
  esac
done
build="$root/build/fuzz"
corpus="$root/fuzz/corpus/$target"
work="$build/${target}_corpus"
artifacts="$build/${target}_artifacts/"
if [[ ! -d "$corpus" ]]; then
  echo "fuzz: no corpus folder $corpus" >&2
  exit 2
fi

CC=clang-14 CXX=clang++-14 cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHELIXOR_FUZZ=ON >/dev/null
cmake --build "$build" --target "$target" -j "${FUZZ_JOBS:-$(nproc)}"
# Seeds read beside the corpus: the audio decoder starts from the game's own clips too, as this
# build renders them. It forks a child for every Ogg input, and a fork costs what the process
# holds: a small sanitizer quarantine keeps that low.
seeds=()
asan_extra=""
if [[ $target == audio_decoder ]]; then
  cmake --build "$build" --target helixor_generated_assets -j "${FUZZ_JOBS:-$(nproc)}" >/dev/null
  seeds+=("$build/generated-assets/Sounds")
  asan_extra=":quarantine_size_mb=8"
fi

rm -rf "$work" "$artifacts"
mkdir -p "$work" "$artifacts"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1$asan_extra UBSAN_OPTIONS=print_stacktrace=1
status=0
"$build/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
  -artifact_prefix="$artifacts" -print_final_stats=1 "$work" "$corpus" "${seeds[@]}" || status=$?
if [[ $status -ne 0 ]]; then
  echo "fuzz: $target failed (exit $status); the input is in $artifacts" >&2
  echo "fuzz: after the fix, copy it into fuzz/corpus/$target/ so the tests replay it" >&2
  exit 1
fi
if [[ $merge -eq 1 ]]; then
  "$build/fuzz/$target" -merge=1 "$corpus" "$work"
fi
echo "fuzz: $target ran ${seconds} s without a fault"
