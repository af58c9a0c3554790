#!/usr/bin/env bash
# The game in a window on a virtual X display, on a machine without a sound device: it says
# once that it plays without sound, opens its window and runs until it is told to end (SIGTERM,
# as a desktop's logout tells it), and then ends by itself with code 0.
#   DamagedDataWindow.sh <game> <scratch folder>
# Ends with 77 (skipped) when xvfb-run or xdotool is not installed.
set -euo pipefail
source "$(dirname "$0")/window-test.sh"
game=$1
scratch=$2

need_tools xvfb-run xdotool
fresh_home "$scratch"
# OpenAL Soft is given only a driver that does not exist, so no sound device opens.
export ALSOFT_DRIVERS=no-such-driver
export TW_GAME="$game" TW_SCRATCH="$scratch"

timeout 120 xvfb-run -a -s "$(virtual_screen 800x600)" bash -euo pipefail -c '
    source "$TW_WINDOW_TEST"
    "$TW_GAME" --windowed >"$TW_SCRATCH/game.log" 2>&1 &
    game=$!
    game_window "$game" >/dev/null || { kill "$game" 2>/dev/null; exit 1; }
    sleep 3 # the intro plays, its song on no device
    kill -0 "$game" 2>/dev/null || { echo "the game ended by itself"; exit 1; }
    kill -TERM "$game"
    if wait "$game"; then echo "told to end, the game ended with code 0"; else
        echo "told to end, the game ended with code $?"; exit 1; fi
' || { echo "its log:"; cat "$scratch/game.log"; exit 1; }
said=$(grep -c "Tarnwing: no sound device could be opened; the game runs without sound." "$scratch/game.log" || true)
[ "$said" = 1 ] || { echo "the game should say once that it runs without sound; it said:"; cat "$scratch/game.log"; exit 1; }
echo "the game said: $(grep -F 'without sound' "$scratch/game.log")"
