#!/usr/bin/env bash
# Configures and builds Tarnwing (Release, with tests) into ./build.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup-debian.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build
