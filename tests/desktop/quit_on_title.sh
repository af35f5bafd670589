#!/usr/bin/env bash
# Escape on the title screen ends the game at once, with exit status 0.
#
# quit_on_title.sh KELVARIN OUT_DIR
GAME="$1"
OUT="$2"
source "$(dirname "$0")/x_session.sh"

start_x
start_game "$GAME" SDL_AUDIODRIVER=dummy
wait_window
sleep 0.5
capture title
focus_window
xdotool key Escape
wait_exit 10
[ "$STATUS" = 0 ] || fail "the game ended with status $STATUS"
echo "PASS: Escape on the title ended the game with 0"
