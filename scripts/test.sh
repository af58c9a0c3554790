#!/usr/bin/env bash
# Sets everything up, builds, and runs every test through CTest.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/steps.sh
step "release build" bash scripts/build.sh
step "tests" ctest --test-dir build --output-on-failure -j"$(nproc)"
# The whole game for a browser and its tests, the rasterizer's WebAssembly tests among them
# (under node); it takes the game's data and the native game from build/.
step "web build and tests" bash scripts/web.sh test
# The .deb and the portable archive, packed from this build and checked.
step "packages" bash scripts/check-packages.sh
