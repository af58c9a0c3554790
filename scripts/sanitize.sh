#!/usr/bin/env bash
# Builds everything but the benchmarks with AddressSanitizer and UndefinedBehaviorSanitizer (leak
# detection on) into build-asan/, runs the whole CTest suite there, then replays every fuzz target
# over its corpus and findings in the same build (fuzz/CMakeLists.txt). Any report fails the test
# that made it; a failing replay names its input. CI runs this after scripts/test.sh. Extra
# arguments go to ctest (for example -R Strataform).
#   scripts/sanitize.sh --soak [GAMES]   instead of the tests, the soak run (scripts/soak.sh) of
#                                        GAMES games (default 5) on the sanitizer build
#
# The game's pictures and sounds are copied from the release build in build/ when there is one
# (brought up to date first): the generators would take minutes here to make the same files, and
# the art tests draw every picture again under the sanitizers anyway. Without build/ they are
# made here.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/steps.sh
soak_games=""
if [ "${1:-}" = --soak ]; then
    soak_games=${2:-5}
    shift $(($# > 1 ? 2 : 1))
fi
bash scripts/setup-debian.sh

# The same options hold for the asset tools that run while building and for the tests.
# Returns from functions are not watched (detect_stack_use_after_return): GCC's stand-in stack
# frames for that lose the 64-byte alignment its AVX-512 code gives local arrays, and the
# blend kernels then fault on their own stack.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1:check_initialization_order=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan-suppressions.txt:print_suppressions=0"

game_data=""
if [ -f build/build.ninja ] && nice cmake --build build --target tw_game_art tw_audio_assets -j2; then
    game_data="$PWD/build"
fi

# Runs under `step`, where a failure does not end the script: each command's status is passed on.
build() {
    # -O1 and line tables only (all a report's stack needs) build in about half the time of -O2
    # with full debug data. The sanitizers' checks make GCC warn of variables that "may be used
    # uninitialized" in the standard library's regex code; the release build keeps that warning.
    local flags="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
    flags+=" -Wno-maybe-uninitialized"
    local optimise="-O1 -g1 -DNDEBUG"
    nice cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" \
        -DCMAKE_C_FLAGS_RELWITHDEBINFO="$optimise" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="$optimise" \
        -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" -DTARNWING_BUILD_BENCH=OFF \
        -DTARNWING_FUZZ_REPLAY=ON -DTARNWING_GAME_DATA_FROM="$game_data" &&
        nice cmake --build build-asan -j"$(nproc)"
}
step "sanitizer build" build

if [ -n "$soak_games" ]; then
    # Freed memory waits in the sanitizer's quarantine (up to 256 MB) before it is used again.
    SOAK_ALLOWED_GROWTH_KB=${SOAK_ALLOWED_GROWTH_KB:-300000} exec bash scripts/soak.sh "$soak_games" build-asan
fi

run_tests() {
    local status=0
    ctest --test-dir build-asan --output-on-failure -j"$(nproc)" -E '^E2E\.Window' -LE fuzz-replay "$@" || status=1
    # The game in a window on the virtual display: SDL unloads the display libraries it opened
    # before the leak report, so what they (and fontconfig through them) keep to the end of the
    # process can be neither named nor suppressed. These runs are checked for every memory error
    # but leaks; the same game code runs headless above with the leak check on. They run whatever
    # the arguments select: ctest keeps the last -R.
    ASAN_OPTIONS="$ASAN_OPTIONS:detect_leaks=0" \
        ctest --test-dir build-asan --output-on-failure -j"$(nproc)" "$@" -R '^E2E\.Window' || status=1
    return "$status"
}
status=0
step "sanitizer tests" run_tests "$@" || status=1
step "fuzz corpus replay" ctest --test-dir build-asan --output-on-failure -j"$(nproc)" -L fuzz-replay "$@" ||
    status=1
exit "$status"
