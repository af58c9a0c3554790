#!/usr/bin/env bash
# Sets everything up, builds, and starts the game. Extra arguments go to the game
# (for example --windowed).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
exec ./build/tarnwing "$@"
