#!/usr/bin/env bash
# The controls page in a window on a virtual X display, as a person uses it: Options, Set keys,
# Enter on "Fire", the C key, and Escape out of both pages writes fire = C into the settings
# file; a window dragged to a new size is saved too once it settles, and the next start opens
# the window at that size with C still bound.
#   window-controls.sh <game> <scratch folder>
# Ends with 77 (skipped) when xvfb-run or xdotool is not installed.
set -euo pipefail
source "$(dirname "$0")/window-test.sh"
game=$1
scratch=$2

need_tools xvfb-run xdotool
fresh_home "$scratch"
export ALSOFT_DRIVERS=null
export TW_GAME="$game" TW_SCRATCH="$scratch" TW_SETTINGS="$scratch/home/.config/tarnwing/settings.ini"

timeout 120 xvfb-run -a -s "$(virtual_screen 1024x768)" bash -euo pipefail -c '
    source "$TW_WINDOW_TEST"
    # Waits until the settings file holds the line.
    saved() {
        for attempt in $(seq 1 40); do
            grep -qx "$1" "$TW_SETTINGS" 2>/dev/null && return 0
            sleep 0.25
        done
        echo "the settings file does not hold \"$1\":"; cat "$TW_SETTINGS" 2>/dev/null || true
        return 1
    }

    "$TW_GAME" --windowed >"$TW_SCRATCH/game.log" 2>&1 &
    game=$!
    window=$(game_window "$game") || exit 1
    # Keys act on the menu from the intro on: Options, "Set keys", down to "Fire", Enter, C.
    xdotool windowfocus --sync "$window" key --delay 60 Down Down Return Up Up Return \
        Down Down Down Down Down Return c
    sleep 0.3
    [ ! -e "$TW_SETTINGS" ] || { echo "written before the page was left"; kill "$game"; exit 1; }
    xdotool windowfocus --sync "$window" key --delay 60 Escape Escape
    saved "fire = C" || { kill "$game"; exit 1; }
    echo "the controls page bound C to fire"

    xdotool windowsize --sync "$window" 800 600
    saved "width = 800" && saved "height = 600" || { kill "$game"; exit 1; }
    echo "the window size was kept"
    kill -TERM "$game"
    wait "$game" || { echo "the game ended with code $?"; exit 1; }

    "$TW_GAME" --windowed >>"$TW_SCRATCH/game.log" 2>&1 &
    game=$!
    window=$(game_window "$game") || exit 1
    size=$(xdotool getwindowgeometry "$window" | sed -n "s/.*Geometry: //p")
    echo "the next start opens at $size"
    kill -TERM "$game"
    wait "$game" || true
    [ "$size" = 800x600 ]
    grep -qx "fire = C" "$TW_SETTINGS"
' || {
    echo "the game said:"
    cat "$scratch/game.log" 2>/dev/null || true
    exit 1
}
