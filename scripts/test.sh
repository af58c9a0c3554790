#!/usr/bin/env bash
# Sets everything up, builds, and runs every test through CTest.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/steps.sh
step "release build" bash scripts/build.sh
step "tests" ctest --test-dir build --output-on-failure -j"$(nproc)"
# The rasterizer's tests again as WebAssembly under node (SIMD kernels, recorded frames).
step "wasm raster tests" bash scripts/wasm-raster.sh test
# The .deb and the portable archive, packed from this build and checked.
step "packages" bash scripts/check-packages.sh
