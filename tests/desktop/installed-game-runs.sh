#!/usr/bin/env bash
# Starts the installed game from the root folder on a virtual X display, with a home of its
# own, and presses F12 until it saves a screenshot. The intro's pictures come from the data
# file, so a screenshot with a picture in it shows that the installed game found its data
# (without its data the game stops at a message box and saves nothing). A black frame
# compresses to a PNG of about a kilobyte; the intro's first picture to tens of kilobytes.
#   installed-game-runs.sh <prefix> <scratch folder>
# Ends with 77 (skipped) when xvfb-run or xdotool is not installed.
set -euo pipefail
prefix=$1
scratch=$2

for tool in xvfb-run xdotool; do
    command -v "$tool" >/dev/null || { echo "$tool is not installed"; exit 77; }
done
[ -x "$prefix/bin/tarnwing" ] || { echo "no installed game in $prefix"; exit 1; }

rm -rf "$scratch"
mkdir -p "$scratch/home/Pictures"
export HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/home/.config" ALSOFT_DRIVERS=null
export TW_GAME="$prefix/bin/tarnwing" TW_LOG="$scratch/game.log"

cd /
timeout 90 xvfb-run -a -s "-screen 0 800x600x24" bash -c '
    "$TW_GAME" --windowed >"$TW_LOG" 2>&1 &
    game=$!
    found=""
    for attempt in $(seq 1 60); do
        sleep 0.5
        kill -0 "$game" 2>/dev/null || break
        window=$(timeout 5 xdotool search --name "^Tarnwing\$" 2>/dev/null | head -1) || true
        [ -n "$window" ] || continue
        timeout 5 xdotool windowfocus --sync "$window" key F12 || true
        sleep 0.3
        found=$(find "$HOME/Pictures" -name "Tarnwing *.png" -size +8k | head -1)
        [ -z "$found" ] || break
    done
    kill "$game" 2>/dev/null || true
    for wait in 1 2 3 4 5 6 7 8 9 10; do kill -0 "$game" 2>/dev/null || break; sleep 0.5; done
    kill -9 "$game" 2>/dev/null || true
    ls -l "$HOME/Pictures"
    [ -n "$found" ] && echo "the installed game drew its intro: $found"
' || {
    echo "no screenshot with a picture in it; the game said:"
    cat "$TW_LOG"
    exit 1
}
