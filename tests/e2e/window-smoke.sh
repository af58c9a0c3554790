#!/usr/bin/env bash
# The game in a window on a virtual X display, as a person starts it: after the intro the window
# shows the menu with its first line lit, the Down key lights the next line, and choosing "Exit"
# ends the program with code 0. The window's picture is read back from the X server.
#   window-smoke.sh <game> <window picture reader> <scratch folder>
# Ends with 77 (skipped) when xvfb-run, xdotool or xwd is not installed.
set -euo pipefail
source "$(dirname "$0")/window-test.sh"
game=$1
reader=$2
scratch=$3

need_tools xvfb-run xdotool xwd
fresh_home "$scratch"
export ALSOFT_DRIVERS=null
export TW_GAME="$game" TW_READER="$reader" TW_SCRATCH="$scratch"

timeout 120 xvfb-run -a -s "$(virtual_screen 800x600)" bash -euo pipefail -c '
    source "$TW_WINDOW_TEST"
    "$TW_GAME" --windowed >"$TW_SCRATCH/game.log" 2>&1 &
    game=$!
    window=$(game_window "$game") || { kill "$game" 2>/dev/null; exit 1; }

    # The lit line of the menu once the picture shows it; the intro takes 17 seconds.
    lit_line() {
        for attempt in $(seq 1 60); do
            xwd -silent -id "$window" >"$TW_SCRATCH/window.xwd"
            if "$TW_READER" "$TW_SCRATCH/window.xwd" >"$TW_SCRATCH/reader.log" 2>&1; then
                sed -n "s/^lit //p" "$TW_SCRATCH/reader.log"
                return 0
            fi
            sleep 0.5
        done
        cat "$TW_SCRATCH/reader.log"
        return 1
    }
    sleep 17
    first=$(lit_line) || { echo "no menu in the window"; kill "$game"; exit 1; }
    echo "the menu shows with line $first lit"
    [ "$first" = 0 ] || { echo "the first line should be lit"; kill "$game"; exit 1; }

    xdotool windowfocus --sync "$window" key Down
    for attempt in $(seq 1 20); do
        now=$(lit_line) || true
        [ "$now" = 1 ] && break
        sleep 0.2
    done
    echo "after Down line $now is lit"
    [ "$now" = 1 ] || { kill "$game"; exit 1; }

    # Down to "Exit" and Enter: the program ends by itself, with code 0.
    xdotool windowfocus --sync "$window" key Down key Down key Down key Return
    for wait in $(seq 1 20); do kill -0 "$game" 2>/dev/null || break; sleep 0.5; done
    if kill -0 "$game" 2>/dev/null; then echo "Exit did not end the game"; kill "$game"; exit 1; fi
    code=0
    wait "$game" || code=$?
    echo "the game ended with code $code"
    [ "$code" = 0 ]
' || {
    echo "the game said:"
    cat "$scratch/game.log" 2>/dev/null || true
    exit 1
}
