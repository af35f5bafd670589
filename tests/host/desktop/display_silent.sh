#!/usr/bin/env bash
# A display that is there but does not answer (its X server stopped): the
# game does not wait for it for ever; within a few seconds it says that
# the display does not answer, and exits with status 255, without trying
# to open its error box on that display.
#
# display_silent.sh KELVARIN KELVARIN_REPLAY OUT_DIR
GAME="$1"
OUT="$3"
source "$(dirname "$0")/x_session.sh"

start_x
trap 'kill -CONT "$XVFB_PID" 2> /dev/null || true; stop_all' EXIT
kill -STOP "$XVFB_PID"
start_game "$GAME" SDL_AUDIODRIVER=dummy
wait_exit 15
kill -CONT "$XVFB_PID"
[ "$STATUS" = 255 ] || fail "the game ended with status $STATUS, not 255"
head -n 1 "$OUT/game.log" | grep -q "^kelvarin: cannot open a window: the display $DISPLAY does not answer" ||
    fail "the game did not say that the display does not answer"
[ "$(wc -l < "$OUT/game.log")" = 1 ] || fail "more than the one line: $(cat "$OUT/game.log")"
echo "PASS: a stopped X server: said within seconds, exit status 255, no error box"
