#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game. Arguments go to the game
# (for example --headless --frames 600).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
tools/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default --target helixor -j "$(nproc)"
# Until the game can be played, a run with no arguments runs the start-up chain for ten seconds and ends.
if [[ $# -eq 0 ]]; then set -- --frames 600; fi
exec build/default/helixor "$@"
