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
open_other_window 100x40-0+0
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
end_race
wait_exit 10
[ "$STATUS" = 0 ] || fail "the game ended with status $STATUS"
settings="$OUT/config/kelvarin/settings.ini"
[ -f "$settings" ] || fail "no settings were written"
grep -qx 'volume = 90' "$settings" || fail "the volume was not remembered: $(cat "$settings")"
grep -qx 'mute = 0' "$settings" || fail "mute, twice, was remembered wrongly: $(cat "$settings")"
echo "PASS: paused unfocused and by P, picture still; sound level keys shown and remembered"
