#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer (leak detection on)
# into build-asan/ and runs the whole CTest suite there. Any report fails the test that made
# it. Extra arguments go to ctest (for example -R Strataform).
#   scripts/sanitize.sh --soak [GAMES]   instead of the tests, the soak run (scripts/soak.sh) of
#                                        GAMES games (default 5) on the sanitizer build
set -euo pipefail
cd "$(dirname "$0")/.."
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

flags="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
nice cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" \
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" -DTARNWING_BUILD_BENCH=OFF
nice cmake --build build-asan -j"$(nproc)"

if [ -n "$soak_games" ]; then
    # Freed memory waits in the sanitizer's quarantine (up to 256 MB) before it is used again.
    SOAK_ALLOWED_GROWTH_KB=${SOAK_ALLOWED_GROWTH_KB:-300000} exec bash scripts/soak.sh "$soak_games" build-asan
fi
status=0
ctest --test-dir build-asan --output-on-failure -j"$(nproc)" -E '^E2E\.Window' "$@" || status=1
# The game in a window on the virtual display: SDL unloads the display libraries it opened
# before the leak report, so what they (and fontconfig through them) keep to the end of the
# process can be neither named nor suppressed. These runs are checked for every memory error
# but leaks; the same game code runs headless above with the leak check on.
ASAN_OPTIONS="$ASAN_OPTIONS:detect_leaks=0" \
    ctest --test-dir build-asan --output-on-failure -j"$(nproc)" -R '^E2E\.Window' "$@" || status=1
exit "$status"
