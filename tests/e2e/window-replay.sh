#!/usr/bin/env bash
# A person's game in a window, replayed without one: about half a minute on a virtual X display
# driven by xdotool (the intro, fire bound to C on the controls page, a game with steering, fire
# and a jump on the player's own jump key A, a pause, the window losing the focus, back to the
# menu and Exit), recorded with --record and --dump-every. Its headless replay, which reads no
# settings, must print the very same state lines, and the replay the window kept of the game by
# itself must replay the same lines up to the game's end. Played back in a window for a few
# seconds, the kept game shows the same lines, and neither the player's settings file (by then
# with a line the game cannot use) nor the replay folder is read or written.
#   window-replay.sh <game> <scratch folder>
# Ends with 77 (skipped) when xvfb-run or xdotool is not installed.
set -euo pipefail
source "$(dirname "$0")/window-test.sh"
game=$(readlink -f "$1")
scratch=$2

need_tools xvfb-run xdotool
fresh_home "$scratch"
export ALSOFT_DRIVERS=null TW_GAME="$game" TW_SCRATCH="$scratch"
settings="$XDG_CONFIG_HOME/tarnwing/settings.ini"
mkdir -p "$(dirname "$settings")"
printf "[volume]\nmusic = 60\n[keyboard]\njump = A\n" >"$settings"

timeout 150 xvfb-run -a -s "$(virtual_screen 800x600)" bash -euo pipefail -c '
    source "$TW_WINDOW_TEST"
    "$TW_GAME" --windowed --record "$TW_SCRATCH/run.replay" --dump-every 25 \
        >"$TW_SCRATCH/window.lines" 2>"$TW_SCRATCH/window.log" &
    game=$!
    window=$(game_window "$game") || { kill "$game" 2>/dev/null; exit 1; }
    keys() { xdotool windowfocus --sync "$window" key --delay 120 "$@"; }
    # Waits until the newest state line says whether a game runs (false) or the menu (true).
    until_in_menu() {
        for attempt in $(seq 1 60); do
            tail -n 1 "$TW_SCRATCH/window.lines" | grep -q "\"inMenu\":$1" && return 0
            sleep 0.5
        done
        echo "the state lines never showed inMenu $1"; kill "$game"; exit 1
    }
    hold() { xdotool windowfocus --sync "$window" keydown "$1"; sleep "$2"; xdotool keyup "$1"; }

    sleep 2
    # During the intro: Options, "Set keys", down to "Fire", Enter, C, back to the menu, then
    # "Start game" and "Easy".
    keys Down Down Return Up Up Return Down Down Down Down Down Return c Escape Escape Return Return
    sleep 17                      # the menu shows at 15 s and fades out into the game
    until_in_menu false
    hold Right 1.0
    keys c c a
    hold c 0.8
    keys Escape                   # pause
    sleep 1
    keys space                    # any key resumes
    sleep 1
    xdotool windowfocus --sync "$(xdotool search --maxdepth 0 --name "" | head -1)" 2>/dev/null ||
        xdotool windowfocus --sync "$(xdotool getwindowfocus)" # the focus leaves: the game pauses
    sleep 1
    keys Escape                   # back in front: the pause ends
    sleep 1
    keys Escape Return            # pause, and Enter returns to the menu
    until_in_menu true
    sleep 1
    keys Down Down Down Down Return # "Exit"
    for wait in $(seq 1 20); do kill -0 "$game" 2>/dev/null || break; sleep 0.5; done
    if kill -0 "$game" 2>/dev/null; then echo "Exit did not end the game"; kill "$game"; exit 1; fi
    wait "$game"
' || {
    echo "the game said:"
    cat "$scratch/window.log" 2>/dev/null || true
    exit 1
}

cd "$scratch"
frames=$(wc -l <window.lines)
echo "the window ran $((frames * 25)) frames; its replay has $(stat -c %s run.replay) bytes"
grep -q '"inMenu":false' window.lines || { echo "the window's lines never show a game"; exit 1; }
grep -q '"jump":"A","fire":"C"' window.lines || { echo "the window's lines never show jump on A and fire on C"; exit 1; }

"$game" --headless --replay run.replay --dump-every 25 >replay.lines 2>replay.log || {
    echo "the replay ended with code $?:"; cat replay.log; exit 1; }
cmp window.lines replay.lines || { echo "the replay's state lines differ from the window's"; diff window.lines replay.lines | head -5; exit 1; }
echo "the headless replay printed the same $frames state lines"

kept=(home/.local/state/tarnwing/replays/*.replay)
[ -f "${kept[0]}" ] && [ "${#kept[@]}" = 1 ] || { echo "the window did not keep the game: ${kept[*]}"; exit 1; }
"$game" --headless --replay "${kept[0]}" --dump-every 25 >kept.lines 2>kept.log || {
    echo "the kept game's replay ended with code $?:"; cat kept.log; exit 1; }
[ -s kept.lines ] && cmp kept.lines <(head -n "$(wc -l <kept.lines)" window.lines) || {
    echo "the kept game does not replay the window's lines"; exit 1; }
echo "the kept game replays the window's first $(wc -l <kept.lines) state lines"

# The kept game in a window: a few seconds of it, then Escape.
printf "loud = yes\n" >>"$settings"
cp "$settings" settings.before
timeout 60 xvfb-run -a -s "$(virtual_screen 800x600)" bash -euo pipefail -c '
    source "$TW_WINDOW_TEST"
    "$TW_GAME" --windowed --replay "$0" --dump-every 25 >"$TW_SCRATCH/playback.lines" 2>"$TW_SCRATCH/playback.log" &
    game=$!
    window=$(game_window "$game") || { kill "$game" 2>/dev/null; exit 1; }
    sleep 4
    xdotool windowfocus --sync "$window" key Escape
    wait "$game"
' "$(readlink -f "${kept[0]}")" || { echo "the playback in a window failed:"; cat playback.log; exit 1; }
[ -s playback.lines ] && cmp playback.lines <(head -n "$(wc -l <playback.lines)" kept.lines) || {
    echo "the playback in a window does not show the kept game's lines"; exit 1; }
cmp "$settings" settings.before && [ ! -e "$settings.bad" ] || { echo "the playback touched the settings"; exit 1; }
kept=(home/.local/state/tarnwing/replays/*.replay)
[ "${#kept[@]}" = 1 ] || { echo "the playback kept a replay: ${kept[*]}"; exit 1; }
echo "the playback in a window showed the kept game's first $(wc -l <playback.lines) state lines and left the settings and replays alone"
