#!/usr/bin/env bash
# The game as it starts on a Linux desktop, full screen: the whole picture shows, scaled to the
# screen and centred; F11 makes it a window, where the picture shows whole again, and F11 once
# more full screen. Each screenshot is checked against the same frame drawn without a window
# (the menu, from the headless run's `shot`), corner by corner, by tw_e2e_screen_fit.
#   desktop-fit.sh <desktop> <game> <screen fit tool> <scratch folder>
# Desktops:
#   x11              a virtual X server without a window manager (the desktop grants no full
#                    screen: the game shows a screen-sized window, and says so once)
#   openbox          the same with the openbox window manager
#   wayland          the Weston compositor on the X server, the game on Wayland (DISPLAY is left
#                    set: the game must still choose Wayland)
#   wayland-hidpi    the same at density 2: the window's 640 x 480 points are 1280 x 960 pixels,
#                    and full screen (1440 x 1120 pixels) shows the picture 2 times
#   wayland-no-seat  Weston's headless backend, which has no seat: SDL cannot run there, and
#                    the game must say so and end, not crash
# The screenshots are kept in the scratch folder as PNG. Ends with 77 (skipped) when a tool the
# desktop needs is not installed.
set -euo pipefail
source "$(dirname "$0")/window-test.sh"
desktop=$1
game=$(realpath "$2")
fit=$(realpath "$3")
scratch=$(realpath -m "$4")

need=()
case "$desktop" in
x11) need=(xvfb-run xdotool xwd) ;;
openbox) need=(xvfb-run xdotool xwd openbox) ;;
wayland | wayland-hidpi) need=(xvfb-run xdotool weston weston-screenshooter) ;;
wayland-no-seat) need=(weston) ;;
*) echo "no such desktop: $desktop" >&2; exit 2 ;;
esac
for tool in "${need[@]}"; do
    command -v "$tool" >/dev/null || { echo "$tool is not installed"; exit 77; }
done

rm -rf "$scratch"
mkdir -p "$scratch/home" "$scratch/runtime"
chmod 700 "$scratch/runtime"
export HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/home/.config" XDG_RUNTIME_DIR="$scratch/runtime"
export ALSOFT_DRIVERS=null TW_DESKTOP="$desktop" TW_GAME="$game" TW_FIT="$fit" TW_SCRATCH="$scratch"
unset SDL_VIDEODRIVER WAYLAND_DISPLAY

# The menu as the game draws it, after its intro.
(cd "$scratch" && printf '1700 shot menu.png\n1701 quit\n' >menu.txt && "$game" --headless --script menu.txt >/dev/null)

run_on_desktop() {
    # A white desktop: a window on it never passes for a full screen with black bars.
    # shellcheck disable=SC2016 # the script below expands its own variables
    timeout 240 xvfb-run -a -s "$(virtual_screen "$1") -wr" bash -euo pipefail -c '
    cd "$TW_SCRATCH"
    # What this script starts ends with it: a compositor outlives its X server.
    started=()
    trap '"'"'kill "${started[@]}" 2>/dev/null || true'"'"' EXIT
    scale=1
    case "$TW_DESKTOP" in
    openbox) openbox >openbox.log 2>&1 & started+=($!); sleep 1 ;;
    wayland | wayland-hidpi)
        size="--width=1024 --height=768"
        [ "$TW_DESKTOP" = wayland-hidpi ] && { size="--width=720 --height=560 --scale=2"; scale=2; }
        # --debug lets the screenshooter in.
        weston --backend=x11-backend.so --use-pixman $size --socket=tw-weston --debug --idle-time=0 \
            >weston.log 2>&1 &
        started+=($!)
        for attempt in $(seq 1 50); do [ -S "$XDG_RUNTIME_DIR/tw-weston" ] && break; sleep 0.2; done
        [ -S "$XDG_RUNTIME_DIR/tw-weston" ] || { echo "Weston did not start"; cat weston.log; exit 1; }
        export WAYLAND_DISPLAY=tw-weston ;;
    esac

    "$TW_GAME" >game.log 2>&1 &
    game=$!
    started+=("$game")

    # The keys go to the game window on X, and to the compositor (and so to the game) on Wayland.
    window=""
    for attempt in $(seq 1 60); do
        case "$TW_DESKTOP" in
        wayland*) window=$(xdotool search --class weston 2>/dev/null | head -1) || true ;;
        *) window=$(xdotool search --name "^Tarnwing\$" 2>/dev/null | head -1) || true ;;
        esac
        [ -n "$window" ] && break
        kill -0 "$game" 2>/dev/null || { echo "the game ended before it showed a window"; exit 1; }
        sleep 0.5
    done
    [ -n "$window" ] || { echo "no window"; exit 1; }

    # The whole screen into $file: the X server'"'"'s, or the compositor'"'"'s output.
    shot=0
    screenshot() {
        shot=$((shot + 1))
        case "$TW_DESKTOP" in
        wayland*)
            file="screen-$shot.png"
            rm -f "$XDG_RUNTIME_DIR"/wayland-screenshot*.png
            (cd "$XDG_RUNTIME_DIR" && timeout 20 weston-screenshooter >/dev/null 2>&1) || return 1
            mv "$XDG_RUNTIME_DIR"/wayland-screenshot*.png "$file" ;;
        *)
            file="screen-$shot.xwd"
            xwd -silent -root >"$file" ;;
        esac
    }
    # Waits up to SECONDS (and for three screenshots at least, on a busy machine) for the
    # picture to show as asked: "fill" (full screen) or "find SCALE" (a window); says how it
    # showed last.
    shows() {
        local seconds=$1 what=$2
        shift 2
        local until=$((SECONDS + seconds)) tries=0
        while :; do
            tries=$((tries + 1))
            if screenshot && "$TW_FIT" "$what" "$file" menu.png "$@" "$TW_DESKTOP-$what-$shot.png" >fit.log; then
                echo "$TW_DESKTOP $what: $(cat fit.log)"
                return 0
            fi
            kill -0 "$game" 2>/dev/null || { echo "the game ended"; return 1; }
            [ "$SECONDS" -lt "$until" ] || [ "$tries" -lt 3 ] || break
            sleep 1
        done
        echo "$TW_DESKTOP $what: $(cat fit.log 2>/dev/null)"
        return 1
    }
    # Weston gets the X keyboard once, and passes keys on to the game.
    case "$TW_DESKTOP" in
    wayland*) xdotool mousemove --window "$window" 100 100 windowfocus --sync "$window" ;;
    esac
    press_f11() {
        case "$TW_DESKTOP" in
        wayland*) xdotool key F11 ;;
        *) xdotool key --window "$window" F11 ;;
        esac
    }

    # The intro takes 17 seconds, and then the menu shows.
    sleep 15
    shows 45 fill || { kill "$game"; exit 1; }
    press_f11
    shows 20 find "$scale" || { kill "$game"; exit 1; }
    press_f11
    shows 20 fill || { kill "$game"; exit 1; }
    kill -TERM "$game"
    wait "$game" || true
    '
}

case "$desktop" in
x11 | openbox) run_on_desktop 800x600 ;;
wayland) run_on_desktop 1280x1024 ;;
wayland-hidpi) run_on_desktop 1500x1200 ;;
wayland-no-seat)
    weston --backend=headless-backend.so --use-pixman --socket=tw-weston --idle-time=0 >"$scratch/weston.log" 2>&1 &
    weston=$!
    trap 'kill $weston 2>/dev/null || true' EXIT
    for _ in $(seq 1 50); do [ -S "$XDG_RUNTIME_DIR/tw-weston" ] && break; sleep 0.2; done
    [ -S "$XDG_RUNTIME_DIR/tw-weston" ] || { echo "Weston did not start"; cat "$scratch/weston.log"; exit 1; }
    code=0
    env -u DISPLAY WAYLAND_DISPLAY=tw-weston timeout 30 "$game" >"$scratch/game.log" 2>&1 || code=$?
    echo "the game ended with code $code and said: $(head -1 "$scratch/game.log")"
    [ "$code" = 1 ] || exit 1
    grep -q "the Wayland desktop offers no seat" "$scratch/game.log" || exit 1
    exit 0 ;;
esac

# Full screen that the desktop refuses is said once; where it is granted, not at all.
said=$(grep -c "the desktop does not make the window full screen" "$scratch/game.log" || true)
want=0
[ "$desktop" = x11 ] && want=1
if [ "$said" != "$want" ]; then
    echo "the game should have said $want time(s) that full screen was refused; it said:"
    cat "$scratch/game.log"
    exit 1
fi
echo "the game said that full screen was refused $said time(s)"
