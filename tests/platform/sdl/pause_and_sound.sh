#!/usr/bin/env bash
# The desktop host's pause and sound keys, in a race, on a desktop with a
# window manager: another window taking the focus pauses the game (the
# picture, and with it the race clock, stands still for 3 s, "PAUSED" over
# it); the focus back, the race goes on. P pauses and P again goes on. M, -
# and = change the sound level, shown over the picture, and the level is
# remembered in the settings file.
#
# pause_and_sound.sh KELVARIN KELVARIN_REPLAY OUT_DIR
GAME="$1"
REPLAY="$2"
OUT="$3"
source "$(dirname "$0")/x_session.sh"
require_tools openbox wmctrl xlogo

# white_in_middle NAME: how many white pixels the middle of capture NAME
# has, where the overlay's text goes (the race picture has no pure white).
white_in_middle() {
    frame_layout "$1"
    convert "$OUT/$1.png" -crop "$((160 * SCALE))x$((80 * SCALE))+$((FRAME_X + 80 * SCALE))+$((FRAME_Y + 80 * SCALE))" \
        +repage "$OUT/middle.png"
    pixels_white="$(compare -metric AE "$OUT/middle.png" -size "$((160 * SCALE))x$((80 * SCALE))" xc:white null: 2>&1 || true)"
    awk -v d="$pixels_white" -v t="$((160 * 80 * SCALE * SCALE))" 'BEGIN { printf "%d\n", t - d }'
}

# wait_paused NAME: captures as NAME until "PAUSED" is over the picture.
wait_paused() {
    for _ in $(seq 50); do
        capture "$1"
        if [ "$(white_in_middle "$1")" -gt 100 ]; then return 0; fi
        sleep 0.2
    done
    fail "$2 did not pause the game (see $OUT/$1.png)"
}

# wait_resumed NAME WHAT: captures as NAME until "PAUSED" is gone, then
# until the picture changes from that capture: the race goes on (the clock
# at least moves on within a second).
wait_resumed() {
    local different=0
    for _ in $(seq 50); do
        capture "$1"
        if [ "$(white_in_middle "$1")" -lt 100 ]; then break; fi
        sleep 0.2
    done
    [ "$(white_in_middle "$1")" -lt 100 ] || fail "$2: \"PAUSED\" stayed over the picture (see $OUT/$1.png)"
    for _ in $(seq 30); do
        sleep 0.2
        capture "$1-later"
        different="$(differing_pixels "$OUT/$1.png" "$OUT/$1-later.png")"
        if awk -v n="$different" 'BEGIN { exit !(n > 200) }'; then return 0; fi
    done
    fail "$2: the race did not go on (see $OUT/$1-later.png)"
}

expected_title "$REPLAY"
start_x 1400x1100
start_window_manager
start_race "$GAME" SDL_AUDIODRIVER=dummy
focus_window
xdotool keydown Up
sleep 1
xdotool keyup Up

# Another window takes the focus: a small one in the top right corner, clear
# of the game's. Lying over it, that window would show in the captures of
# the game's window, drawn sooner or later, and two captures of a game
# standing still could differ.
xlogo -geometry 100x40-0+0 > "$OUT/xlogo.log" 2>&1 &
OTHER_PID=$!
trap 'kill "$OTHER_PID" 2> /dev/null || true; stop_all' EXIT
for _ in $(seq 100); do
    OTHER="$(xdotool search --onlyvisible --name '^xlogo$' 2> /dev/null | head -n 1 || true)"
    [ -n "$OTHER" ] && break
    sleep 0.1
done
[ -n "$OTHER" ] || fail "xlogo did not open its window"
xdotool windowactivate "$OTHER"
wait_paused unfocused "the focus going to another window"
sleep 3
capture unfocused-later
still="$(differing_pixels "$OUT/unfocused.png" "$OUT/unfocused-later.png")"
[ "$still" = 0 ] || fail "paused, the picture changed in 3 s ($still pixels; see $OUT/unfocused-later.png)"

xdotool windowactivate "$WID"
wait_resumed refocused "the focus back"

# P pauses, P again goes on.
focus_window
xdotool key p
wait_paused p-paused "P"
sleep 1
capture p-paused-later
still="$(differing_pixels "$OUT/p-paused.png" "$OUT/p-paused-later.png")"
[ "$still" = 0 ] || fail "paused by P, the picture changed ($still pixels)"
xdotool key p
wait_resumed p-again "P again"

# The sound level: M mutes and unmutes; -, = and the keypad's lower and
# raise it (three steps down, two up); each shows the level.
xdotool key m
wait_paused muted "M (its overlay)"
xdotool key m minus minus KP_Subtract equal KP_Add
click  # the end of the game
wait_exit 10
[ "$STATUS" = 0 ] || fail "the game ended with status $STATUS"
settings="$OUT/config/kelvarin/settings.ini"
[ -f "$settings" ] || fail "no settings were written"
grep -qx 'volume = 90' "$settings" || fail "the volume was not remembered: $(cat "$settings")"
grep -qx 'mute = 0' "$settings" || fail "mute, twice, was remembered wrongly: $(cat "$settings")"
echo "PASS: paused unfocused and by P, picture still; sound level keys shown and remembered"
