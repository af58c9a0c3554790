#!/usr/bin/env bash
# fuzz/run.sh [SECONDS [TARGET...]]: builds every fuzz target (or the ones named) with clang in
# build-fuzz/ and runs each for SECONDS seconds (default 60) on its seed corpus. New inputs
# libFuzzer finds go to build-fuzz/corpus/<name>/; a crash, leak or timeout stops the run and
# leaves its input in build-fuzz/findings/. Once its fault is fixed, keep that input, named after
# the fault, in fuzz/findings/<name>/: CI replays it from then on (fuzz/CMakeLists.txt), and it
# seeds the next runs here. Runs niced, one job at a time.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
shift || true
targets=("$@")
if [ "${#targets[@]}" -eq 0 ]; then
    for source in fuzz/*.cpp; do targets+=("$(basename "$source" .cpp)"); done
fi

nice cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_C_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all" \
    -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all" \
    -DTARNWING_FUZZ=ON -DTARNWING_BUILD_TESTS=OFF -DTARNWING_BUILD_BENCH=OFF -DTARNWING_BUILD_TOOLS=OFF >/dev/null

status=0
for name in "${targets[@]}"; do
    nice cmake --build build-fuzz --target "fuzz_$name" -j2
    mkdir -p "build-fuzz/corpus/$name" "build-fuzz/findings/$name"
    inputs=("build-fuzz/corpus/$name" "fuzz/corpus/$name")
    if [ -d "fuzz/findings/$name" ]; then inputs+=("fuzz/findings/$name"); fi
    echo "== fuzz_$name for ${seconds}s"
    nice "build-fuzz/fuzz/fuzz_$name" -max_total_time="$seconds" -max_len=8192 -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name/" \
        "${inputs[@]}" || status=1
done
exit "$status"
