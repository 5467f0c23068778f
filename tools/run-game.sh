#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game. Arguments go to the game
# (for example --headless --frames 600).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
tools/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default --target helixor -j "$(nproc)"
exec build/default/helixor "$@"
