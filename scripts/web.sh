#!/usr/bin/env bash
# Tarnwing in a browser. Sets up what the browser build needs (scripts/setup-web.sh), builds
# the game's data natively (build/, the asset tools run only there), the libraries for
# WebAssembly (scripts/web-deps.sh) and the game into build-web/, then serves it.
#   scripts/web.sh          build, then serve on http://127.0.0.1:8000 (PORT=... for another)
#   scripts/web.sh build    build only
#   scripts/web.sh test     build, then run the WebAssembly unit tests under node and the
#                           browser tests in headless Chromium
# Prints the time each step took.
set -euo pipefail
cd "$(dirname "$0")/.."
what=${1:-serve}
case "$what" in serve | build | test) ;; *)
    echo "usage: scripts/web.sh [build|test]" >&2
    exit 2
    ;;
esac
native=$(realpath -m "${TW_NATIVE_BUILD:-build}") # TW_NATIVE_BUILD: another native build folder
web=build-web
jobs=${TW_WEB_JOBS:-2}
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs} # emcc's tools need Debian's acorn
timed() { # label command...
    local start=$SECONDS
    "${@:2}"
    echo "web: $1 took $((SECONDS - start)) s"
}

timed setup bash scripts/setup-web.sh

native_data() {
    # The data is drawn and synthesised natively; a native build that has it already is reused.
    if [ ! -f "$native/build.ninja" ]; then
        cmake -S . -B "$native" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
    fi
    local targets=(tw_game_art tw_audio_assets tw_desktop_icons) # the icons: the page's too
    [ "$what" = test ] && targets+=(tarnwing) # the browser's state lines are compared with its
    nice cmake --build "$native" -j"$jobs" --target "${targets[@]}" >/dev/null
}
timed "the game's data (natively, in $native)" native_data

timed "the libraries for WebAssembly" nice bash scripts/web-deps.sh "$web/deps"

web_build() {
    if [ ! -f "$web/build.ninja" ]; then
        emcmake cmake -S . -B "$web" -G Ninja -DCMAKE_BUILD_TYPE=Release \
            "-DCMAKE_CROSSCOMPILING_EMULATOR=$(command -v node);--no-experimental-fetch" \
            -DTARNWING_WEB_DEPS="$PWD/$web/deps/prefix" -DTARNWING_GAME_DATA_FILE="$native/GameData.qdb" \
            -DTARNWING_BUILD_BENCH=OFF -DTARNWING_BUILD_TOOLS=OFF >"$web/configure.log" 2>&1 ||
            { cat "$web/configure.log"; return 1; }
    fi
    nice cmake --build "$web" -j"$jobs"
}
mkdir -p "$web"
timed "the game for WebAssembly (in $web/)" web_build

sizes() {
    local files=("$web/index.html" "$web/tarnwing-page.js" "$web/tarnwing.js" "$web/tarnwing.wasm"
        "$web/data-files.json" "$web/GameData.qdb" "$web"/FX/*.qdb)
    local raw zipped
    raw=$(cat "${files[@]}" | wc -c)
    zipped=$(for f in "${files[@]}"; do gzip -9 -c "$f" | wc -c; done | awk '{s += $1} END {print s}')
    echo "web: the page downloads $((zipped / 1024)) kB gzipped ($((raw / 1024)) kB as files;" \
        "tarnwing.wasm $(($(wc -c <"$web/tarnwing.wasm") / 1024)) kB)"
}
sizes

case "$what" in
build) ;;
test)
    timed "the browser tests' tools (npm)" bash tests/web/install-tools.sh "$web/browser-tools"
    timed "the WebAssembly and browser tests" ctest --test-dir "$web" --output-on-failure
    ;;
serve)
    exec node scripts/web-serve.js "$web" "${PORT:-8000}"
    ;;
esac
