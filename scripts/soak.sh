#!/usr/bin/env bash
# Soak: the built-in player plays whole games one after another in one headless run, twice:
# first immortal (the first game at difficulty 1, and each after it, as the game restarts by
# itself, at 2), then without cheats at difficulty 3, where it loses lives, respawns, loses
# games, goes back to the menu and starts new games from there. The games without cheats run
# with frames of 0.05 s: fewer frames, and a player that loses more often, so the run goes
# through more game overs. For each run it prints the resident memory as each game ends, the
# lives and games lost, the peak resident memory, the frames per second and the seconds per
# game, and fails when the game fails, or when memory grows from game to game.
#   scripts/soak.sh [GAMES [BUILD]]   GAMES defaults to 20, BUILD (the build folder) to build;
#                                     the game is built there first
# SOAK_MORTAL_GAMES sets the games of the second run (default: GAMES, at most 10; 0 leaves it
# out); SOAK_LAG the seconds per frame of both runs (longer frames make fewer of them, for a
# quicker look on a busy machine). A sanitizer build (scripts/sanitize.sh --soak) keeps freed
# memory aside for a while to catch late uses of it, so its resident memory grows by design:
# SOAK_ALLOWED_GROWTH_KB widens the check for it.
set -euo pipefail
cd "$(dirname "$0")/.."
games=${1:-20}
build=${2:-build}
mortal_games=${SOAK_MORTAL_GAMES:-$((games < 10 ? games : 10))}
immortal_lag=${SOAK_LAG:-0.01}
mortal_lag=${SOAK_LAG:-0.05}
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

# One headless run of GAMES games: soak_run NAME GAMES OPTION... Immortal games end with the end
# message in the state lines; games without cheats with the player's own report of each game.
soak_run() {
    local name=$1 wanted=$2 lag=$3
    shift 3
    # A state line every 5 s of play, so none misses the 6 s of the end message.
    local dump_every
    dump_every=$(awk -v lag="$lag" 'BEGIN { printf "%d", 5 / lag + 0.5 }')
    local mortal=0
    [[ " $* " == *" --mortal "* ]] && mortal=1
    rm -f "$scratch/states"
    mkfifo "$scratch/states"
    echo "soak: $name"
    local start end
    start=$(date +%s.%N)
    if [ "$mortal" = 1 ]; then # the player's reports come in between the state lines
        /usr/bin/time -v -o "$scratch/time.txt" "$build/tarnwing" --headless --autoplay --games "$wanted" \
            --lag "$lag" --dump-every "$dump_every" "$@" >"$scratch/states" 2>&1 &
    else
        /usr/bin/time -v -o "$scratch/time.txt" "$build/tarnwing" --headless --autoplay --games "$wanted" \
            --lag "$lag" --dump-every "$dump_every" "$@" >"$scratch/states" 2>"$scratch/errors.txt" &
    fi
    local timer=$!

    resident_kb() { # of the game, the child of /usr/bin/time
        local game
        game=$(cat "/proc/$timer/task/$timer/children" 2>/dev/null | awk '{print $1}')
        [ -n "$game" ] && awk '/^VmRSS:/ {print $2}' "/proc/$game/status" 2>/dev/null
    }

    local ended=0 won=0 lost=0 lives=0 showing=0 frame=0 first_kb=0 last_kb=0 kb difficulty how
    : >"$scratch/errors.txt.mortal"
    [ "$mortal" = 1 ] && : >"$scratch/errors.txt"
    while IFS= read -r line; do
        [[ $line =~ \"frame\":([0-9]+) ]] && frame=${BASH_REMATCH[1]}
        how=""
        if [ "$mortal" = 1 ]; then
            if [[ $line == 'tarnwing: autoplay: a life lost'* ]]; then
                lives=$((lives + 1))
            elif [[ $line =~ ^tarnwing:\ autoplay:\ game\ [0-9]+\ at\ difficulty\ ([0-9]+)\ (.*)\ \(frame\ ([0-9]+)\)$ ]]; then
                difficulty=${BASH_REMATCH[1]}
                how=${BASH_REMATCH[2]}
                frame=${BASH_REMATCH[3]}
                [[ $how == finished ]] && won=$((won + 1)) || lost=$((lost + 1))
            elif [[ $line != '{'* ]]; then
                echo "$line" >>"$scratch/errors.txt.mortal"
            fi
        elif [[ $line == *'"Congratulations Vardo Fighter Ridu"'* ]]; then
            if [ "$showing" = 0 ]; then
                [[ $line =~ \"level\":\{\"difficulty\":([0-9]+) ]] && difficulty=${BASH_REMATCH[1]}
                how=finished
                won=$((won + 1))
            fi
            showing=1
        else
            showing=0
        fi
        if [ -n "$how" ]; then
            ended=$((ended + 1))
            kb=$(resident_kb || true)
            printf 'game %2d (difficulty %s) %s by frame %7d, resident %s kB\n' \
                "$ended" "$difficulty" "$how" "$frame" "${kb:-?}"
            if [ -n "$kb" ]; then
                [ "$ended" = 2 ] && first_kb=$kb
                last_kb=$kb
            fi
        fi
    done <"$scratch/states"

    local code=0
    wait "$timer" || code=$?
    end=$(date +%s.%N)
    cat "$scratch/errors.txt" "$scratch/errors.txt.mortal"
    local peak_kb
    peak_kb=$(awk -F': ' '/Maximum resident set size/ {print $2}' "$scratch/time.txt")
    awk -v frames="$frame" -v start="$start" -v end="$end" -v games="$ended" -v peak="$peak_kb" 'BEGIN {
        seconds = end - start
        printf "%d games, %d frames in %.1f s: %.0f frames per second, %.1f s per game; peak resident %d kB\n",
               games, frames, seconds, frames / seconds, seconds / (games > 0 ? games : 1), peak
    }'
    if [ "$mortal" = 1 ]; then
        echo "$won games won, $lost lost; $lives lives lost"
        [ "$lost" = 0 ] && echo "soak: note: no game was lost, so no game over and no way back to the menu"
    fi

    if [ "$code" != 0 ]; then
        echo "soak: the game ended with code $code"
        exit 1
    fi
    if [ "$ended" -lt "$wanted" ]; then
        echo "soak: only $ended of $wanted games were played out"
        exit 1
    fi
    if [ "$wanted" -ge 3 ] && [ $((last_kb - first_kb)) -gt "$allowed_growth_kb" ]; then
        echo "soak: memory grew by $((last_kb - first_kb)) kB from game 2 to game $ended"
        exit 1
    fi
}

soak_run "immortal games" "$games" "$immortal_lag"
[ "$mortal_games" -gt 0 ] && soak_run "games without cheats" "$mortal_games" "$mortal_lag" --mortal --difficulty 3
echo "soak: passed"
