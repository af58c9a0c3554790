#!/usr/bin/env bash
# Soak: the built-in player plays whole games one after another in one headless run (the first
# at difficulty 1, and each after it, as the game restarts by itself, at 2). Prints the resident memory as each game
# ends, the peak resident memory, the frames per second and the seconds per game, and fails
# when the game fails, or when memory grows from game to game.
#   scripts/soak.sh [GAMES [BUILD]]   GAMES defaults to 20, BUILD (the build folder) to build;
#                                     the game is built there first
# A sanitizer build (scripts/sanitize.sh --soak) keeps freed memory aside for a while to catch
# late uses of it, so its resident memory grows by design: SOAK_ALLOWED_GROWTH_KB widens the
# check for it.
set -euo pipefail
cd "$(dirname "$0")/.."
games=${1:-20}
build=${2:-build}
allowed_growth_kb=${SOAK_ALLOWED_GROWTH_KB:-4096} # from the end of the second game to the end of the last

if [ -f "$build/build.ninja" ]; then
    nice cmake --build "$build" --target tarnwing -j2 >/dev/null
elif [ "$build" = build ]; then
    bash scripts/build.sh
else
    echo "soak: no build in $build"
    exit 1
fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkfifo "$scratch/states"

start=$(date +%s.%N)
/usr/bin/time -v -o "$scratch/time.txt" "$build/tarnwing" --headless --autoplay --games "$games" \
    --dump-every 500 >"$scratch/states" 2>"$scratch/errors.txt" &
timer=$!

resident_kb() { # of the game, the child of /usr/bin/time
    local game
    game=$(cat "/proc/$timer/task/$timer/children" 2>/dev/null | awk '{print $1}')
    [ -n "$game" ] && awk '/^VmRSS:/ {print $2}' "/proc/$game/status" 2>/dev/null
}

finished=0
showing=0
frame=0
first_kb=0
last_kb=0
while IFS= read -r line; do
    [[ $line =~ \"frame\":([0-9]+) ]] && frame=${BASH_REMATCH[1]}
    if [[ $line == *'"Congratulations Vardo Fighter Ridu"'* ]]; then
        if [ "$showing" = 0 ]; then
            finished=$((finished + 1))
            kb=$(resident_kb || true)
            [[ $line =~ \"level\":\{\"difficulty\":([0-9]+) ]] && difficulty=${BASH_REMATCH[1]}
            printf 'game %2d (difficulty %s) finished by frame %7d, resident %s kB\n' \
                "$finished" "$difficulty" "$frame" "${kb:-?}"
            if [ -n "$kb" ]; then
                [ "$finished" = 2 ] && first_kb=$kb
                last_kb=$kb
            fi
        fi
        showing=1
    else
        showing=0
    fi
done <"$scratch/states"

code=0
wait "$timer" || code=$?
end=$(date +%s.%N)
cat "$scratch/errors.txt"
peak_kb=$(awk -F': ' '/Maximum resident set size/ {print $2}' "$scratch/time.txt")
awk -v frames="$frame" -v start="$start" -v end="$end" -v games="$finished" -v peak="$peak_kb" 'BEGIN {
    seconds = end - start
    printf "%d games, %d frames in %.1f s: %.0f frames per second, %.1f s per game; peak resident %d kB\n",
           games, frames, seconds, frames / seconds, seconds / (games > 0 ? games : 1), peak
}'

if [ "$code" != 0 ]; then
    echo "soak: the game ended with code $code"
    exit 1
fi
if [ "$finished" -lt "$games" ]; then
    echo "soak: only $finished of $games games were finished"
    exit 1
fi
if [ "$games" -ge 3 ] && [ $((last_kb - first_kb)) -gt "$allowed_growth_kb" ]; then
    echo "soak: memory grew by $((last_kb - first_kb)) kB from game 2 to game $finished"
    exit 1
fi
echo "soak: passed"
