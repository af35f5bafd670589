#!/usr/bin/env bash
# Escape on the result card, and an ending signal there or in the race,
# end the program without a wait: it is gone within a few seconds (a
# fail-safe; it takes far less), with status 0 for Escape and the signal's
# own status for the signal.
#
# quit_from_card.sh KELVARIN KELVARIN_REPLAY OUT_DIR
GAME="$1"
REPLAY="$2"
OUT="$3"
source "$(dirname "$0")/x_session.sh"

# to_card: a race started and ended, its result card shown.
to_card() {
    start_race "$GAME"
    xdotool key Escape
    wait_asking end-asked "Escape"
    xdotool key Return
    wait_lines result-card "no result card after the race"
}

expected_title "$REPLAY"
start_x
to_card
xdotool key Escape
wait_exit 3
[ "$STATUS" = 0 ] || fail "Escape on the card ended the game with status $STATUS"
to_card
kill -TERM "$GAME_PID"
wait_exit 3
[ "$STATUS" = 143 ] || fail "SIGTERM on the card ended the game with status $STATUS"
start_race "$GAME"
kill -TERM "$GAME_PID"
wait_exit 3
[ "$STATUS" = 143 ] || fail "SIGTERM in the race ended the game with status $STATUS"
echo "PASS: Escape on the card and SIGTERM end the game at once"
