#!/usr/bin/env bash
# How well the built-in player does without cheats: one game per seed at each difficulty, two
# games at a time under nice. Prints a line per game (finished, or the stage and world x where
# its last life went, and the lives it lost on the way) and, per difficulty, the share finished.
#   scripts/autoplay-table.sh [SEEDS [BUILD]]   SEEDS defaults to 20 (seeds 1 to SEEDS), BUILD
#                                              (the build folder) to build
# AUTOPLAY_DIFFICULTIES picks the difficulties (default "1 2 3"); AUTOPLAY_LOG names a file that
# receives every game's own report (each life lost: where, how high, shield and fuel).
set -euo pipefail
cd "$(dirname "$0")/.."
seeds=${1:-20}
build=${2:-build}
difficulties=${AUTOPLAY_DIFFICULTIES:-1 2 3}

if [ -f "$build/build.ninja" ]; then
    nice cmake --build "$build" --target tarnwing -j2 >/dev/null
elif [ ! -x "$build/tarnwing" ]; then # a folder with a built game and its data is fine too
    echo "autoplay-table: no build in $build"
    exit 1
fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# One game: its report goes to a file named after the difficulty and the seed.
play() {
    local difficulty=$1 seed=$2
    nice "$build/tarnwing" --headless --autoplay --mortal --games 1 --difficulty "$difficulty" --seed "$seed" \
        >/dev/null 2>"$scratch/$difficulty-$seed.txt" || echo "tarnwing ended with code $?" >>"$scratch/$difficulty-$seed.txt"
}
export -f play
export build scratch

for difficulty in $difficulties; do
    for seed in $(seq 1 "$seeds"); do
        echo "$difficulty $seed"
    done
done | xargs -P 2 -n 2 bash -c 'play "$0" "$1"'

[ -n "${AUTOPLAY_LOG:-}" ] && : >"$AUTOPLAY_LOG"
for difficulty in $difficulties; do
    finished=0
    echo "difficulty $difficulty"
    for seed in $(seq 1 "$seeds"); do
        report="$scratch/$difficulty-$seed.txt"
        [ -n "${AUTOPLAY_LOG:-}" ] && sed "s/^/difficulty $difficulty seed $seed: /" "$report" >>"$AUTOPLAY_LOG"
        lives=$(grep -c 'a life lost' "$report" || true)
        if grep -q 'game 1 at difficulty [0-9]* finished' "$report"; then
            finished=$((finished + 1))
            printf '  seed %2d: finished, %d lives lost\n' "$seed" "$lives"
        elif where=$(grep -o 'difficulty [0-9]* lost on the [A-Za-z]* at x [0-9-]*' "$report"); then
            printf '  seed %2d: lost on %s\n' "$seed" "${where#*lost on }"
        else
            printf '  seed %2d: no result: %s\n' "$seed" "$(tail -1 "$report")"
        fi
    done
    echo "  finished $finished of $seeds ($((100 * finished / seeds))%)"
done
