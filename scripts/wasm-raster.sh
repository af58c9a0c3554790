#!/usr/bin/env bash
# The rasterizer's tests in WebAssembly, under node: the raster unit tests and the recorded-frames
# test (every drawing path bit-identical, with the WebAssembly SIMD blend kernels), built with
# Debian's emscripten into build-wasm-raster/. zlib and libpng are compiled for WebAssembly from
# Debian's source packages into build-wasm-deps/. The game data comes from the native
# build (build/GameData.qdb), so run scripts/build.sh first.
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

deps=$root/build-wasm-deps
prefix=$deps/prefix
jobs=-j2

# The newest version of a Debian source package that can be fetched, unpacked into $deps/src/NAME.
fetch_source() {
  local name=$1
  [ -d "$deps/src/$name" ] && return 0
  mkdir -p "$deps/download" "$deps/src"
  local version
  for version in $(apt-cache showsrc "$name" | sed -n 's/^Version: //p' | sort -Vru); do
    rm -rf "$deps/download"/*
    if (cd "$deps/download" && apt-get source -qq --download-only "$name=$version" >/dev/null 2>&1); then
      (cd "$deps/download" && dpkg-source -x ./*.dsc "$deps/src/$name" >/dev/null 2>&1)
      return 0
    fi
  done
  echo "wasm-raster: no source of the Debian package $name could be fetched (deb-src entries?)" >&2
  exit 1
}

if [ ! -f "$prefix/lib/libpng16.a" ]; then
  echo "wasm-raster: compiling zlib and libpng for WebAssembly from Debian's sources"
  fetch_source zlib
  fetch_source libpng1.6
  (cd "$deps/src/zlib" && CFLAGS=-O2 emconfigure ./configure --static --prefix="$prefix" >/dev/null &&
    emmake make $jobs libz.a >/dev/null && emmake make install >/dev/null)
  emcmake cmake -S "$deps/src/libpng1.6" -B "$deps/libpng-build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DPNG_SHARED=OFF -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF >/dev/null
  cmake --build "$deps/libpng-build" $jobs >/dev/null
  cmake --install "$deps/libpng-build" >/dev/null
fi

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
