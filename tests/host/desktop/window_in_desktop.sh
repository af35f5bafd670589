#!/usr/bin/env bash
# The game's window on a desktop with a window manager (Openbox): it opens at
# the largest whole scale that fits; it is never smaller than one frame
# (320 x 240); resized, the frame keeps a whole scale,
# centred on black; F11 and Alt+Enter go to full screen and back; a click on
# the black border is a tap too; the window's close button ends the game with
# exit status 0.
#
# window_in_desktop.sh KELVARIN KELVARIN_REPLAY OUT_DIR
GAME="$1"
REPLAY="$2"
OUT="$3"
source "$(dirname "$0")/x_session.sh"
require_tools openbox wmctrl

expected_title "$REPLAY"
title="$OUT/expected/title.png"

# Big enough for the x4 window with its title bar all on screen.
start_x 1400x1100
start_window_manager

start_game "$GAME" SDL_AUDIODRIVER=dummy
wait_window
window_size
[ "${WIN_W}x$WIN_H" = 1280x960 ] || fail "the window opened at ${WIN_W}x$WIN_H, not x4 (1280x960)"
wait_for_picture opened "$title"

# expect_size WxH WHAT: waits up to ten seconds for the window to take that
# size (the window manager may be slow on a loaded machine).
expect_size() {
    for _ in $(seq 100); do
        window_size
        if [ "${WIN_W}x$WIN_H" = "$1" ]; then return 0; fi
        sleep 0.1
    done
    fail "$2: the window is ${WIN_W}x$WIN_H, not $1"
}

# Never smaller than one whole frame.
xdotool windowsize "$WID" 100 100
expect_size 320x240 "resized below one frame"
xdotool windowsize "$WID" 1000 700
expect_size 1000x700 "resized"
wait_for_picture resized "$title"  # x2 at (180, 110)

focus_window
xdotool key F11
expect_size 1400x1100 "F11"
wait_for_picture fullscreen "$title"  # x4 at (60, 70)
xdotool key F11
expect_size 1000x700 "F11 again"
xdotool key alt+Return
expect_size 1400x1100 "Alt+Enter"
xdotool key alt+Return
expect_size 1000x700 "Alt+Enter again"

# A click on the border left of the frame starts the race: within ten
# seconds the window no longer shows the title.
xdotool mousemove --window "$WID" 20 350 click 1
started=no
for _ in $(seq 50); do
    sleep 0.2
    capture race
    if [ "$(shows_picture race "$title")" -gt 1000 ]; then
        started=yes
        break
    fi
done
[ "$started" = yes ] || fail "a click on the border did not start the race"

wmctrl -c Kelvarin
wait_exit 10
[ "$STATUS" = 0 ] || fail "the close button ended the game with status $STATUS"
echo "PASS: window sizes, full screen, border click and close button"
