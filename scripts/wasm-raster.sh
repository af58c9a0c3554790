#!/usr/bin/env bash
# The rasterizer's tests in WebAssembly, under node: the raster unit tests and the recorded-frames
# test (every drawing path bit-identical, with the WebAssembly SIMD blend kernels), built with
# Debian's emscripten into build-wasm-raster/. zlib and libpng are the browser build's
# (scripts/web-deps.sh into build-web/deps/, shared with scripts/web.sh: built once for both).
# The game data comes from the native build (build/GameData.qdb), so run scripts/build.sh first.
# The browser build's tests (scripts/web.sh test) run these tests too; this build is for the
# frame timing (bench/README.md) and for a look at the rasterizer alone.
#
#   bash scripts/wasm-raster.sh [test|build] [--no-simd]
#     test (default)  build, then run the tests through CTest
#     build           build only (the tests and raster_frame_timing)
#     --no-simd       without SIMD, into build-wasm-raster-nosimd/ (for comparison)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

what=test
folder=build-wasm-raster
simd=ON
for arg in "$@"; do
  case "$arg" in
    test|build) what=$arg ;;
    --no-simd) simd=OFF; folder=build-wasm-raster-nosimd ;;
    *) echo "usage: bash scripts/wasm-raster.sh [test|build] [--no-simd]" >&2; exit 2 ;;
  esac
done

# emcc runs its JavaScript tools through node, which must see Debian's modules.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
game_data=$root/build/GameData.qdb
if [ ! -f "$game_data" ]; then
  echo "wasm-raster: $game_data is missing; build the native game first (bash scripts/build.sh)" >&2
  exit 1
fi

prefix=$root/build-web/deps/prefix
jobs=-j2
bash scripts/web-deps.sh "$root/build-web/deps" zlib libpng

launchers=()
if command -v ccache >/dev/null; then
  launchers=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
emcmake cmake -S . -B "$folder" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTARNWING_RASTER_ONLY=ON \
  -DTARNWING_WASM_SIMD=$simd -DCMAKE_FIND_ROOT_PATH="$prefix" -DTARNWING_GAME_DATA_FILE="$game_data" \
  "${launchers[@]}" >/dev/null
cmake --build "$folder" $jobs
if [ "$what" = test ]; then
  ctest --test-dir "$folder" --output-on-failure $jobs
fi
