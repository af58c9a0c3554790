# What the tests of the game in a window on a virtual X display share; sourced by them.
#   need_tools TOOL...      ends the test with 77 (skipped) when a tool is not installed
#   fresh_home SCRATCH      an empty scratch folder whose home/ is the game's home, with its
#                           config and state folders inside, so that nothing of the person
#                           running the tests is read or written
#   virtual_screen SIZE     the server arguments of xvfb-run -s for a screen of SIZE (800x600)
#   game_window PID         prints the id of the game's window once it shows (waits up to a minute);
#                           fails, saying why, when the game ends first or shows none
# The script a test runs under xvfb-run sources this file again through TW_WINDOW_TEST
# (xvfb-run's shell passes no exported functions on).

TW_WINDOW_TEST=$(realpath "${BASH_SOURCE[0]}")
export TW_WINDOW_TEST

need_tools() {
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null || { echo "$tool is not installed"; exit 77; }
    done
}

fresh_home() {
    rm -rf "$1"
    mkdir -p "$1/home"
    export HOME="$1/home" XDG_CONFIG_HOME="$1/home/.config" XDG_STATE_HOME="$1/home/.local/state"
}

# -noreset: an X server resets when its last client leaves, and a game that connects in that
# moment finds no display. SDL opens and closes the display once to see that it is there, so a
# game that is the server's only client (started again after the last one ended) meets it.
virtual_screen() {
    echo "-screen 0 ${1}x24 -noreset"
}

game_window() {
    local found="" attempt
    for attempt in $(seq 1 120); do
        found=$(timeout 5 xdotool search --name "^Tarnwing\$" 2>/dev/null | head -1) || true
        [ -n "$found" ] && break
        kill -0 "$1" 2>/dev/null || { echo "the game ended before it showed a window" >&2; return 1; }
        sleep 0.5
    done
    [ -n "$found" ] || { echo "no window" >&2; return 1; }
    echo "$found"
}
