#!/usr/bin/env bash
# Escape on the title screen ends the game at once, with exit status 0.
#
# quit_on_title.sh KELVARIN KELVARIN_REPLAY OUT_DIR
GAME="$1"
REPLAY="$2"
OUT="$3"
source "$(dirname "$0")/x_session.sh"

expected_title "$REPLAY"
start_x
start_title "$GAME" SDL_AUDIODRIVER=dummy
xdotool key Escape
wait_exit 10
[ "$STATUS" = 0 ] || fail "the game ended with status $STATUS"
echo "PASS: Escape on the title ended the game with 0"
