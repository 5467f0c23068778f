#!/usr/bin/env bash
# Prints how many compile jobs this machine can run at once: every core, as far as the memory
# available allows about 1.5 GB a job (the game's biggest files need that with debug info).
set -euo pipefail
cores=$(nproc)
available_kb=$(awk '/^MemAvailable:/ {print $2}' /proc/meminfo 2>/dev/null || echo 0)
by_memory=$((available_kb / (1536 * 1024)))
jobs=$cores
if ((by_memory < jobs)); then jobs=$by_memory; fi
if ((jobs < 1)); then jobs=1; fi
echo "$jobs"
