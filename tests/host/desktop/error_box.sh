#!/usr/bin/env bash
# The start-up error box ends with the game: with a video driver that fails,
# the game shows its error box; stopped with SIGTERM while the box is up,
# the game ends with the signal's status and no process of the box is left.
#
# error_box.sh KELVARIN KELVARIN_REPLAY OUT_DIR
GAME="$1"
OUT="$3"
source "$(dirname "$0")/x_session.sh"

# descendants PID: the processes below PID, children first.
descendants() {
    local child
    for child in $(pgrep -P "$1" || true); do
        echo "$child"
        descendants "$child"
    done
}

start_x
start_game "$GAME" SDL_VIDEODRIVER=no-such-driver SDL_AUDIODRIVER=dummy
box=""
for _ in $(seq 100); do
    grep -q 'during game creation' "$OUT/game.log" && box="$(descendants "$GAME_PID")"
    [ -n "$box" ] && break
    kill -0 "$GAME_PID" 2> /dev/null || fail "the game ended without showing its error box"
    sleep 0.1
done
[ -n "$box" ] || fail "no process shows the error box"
# The box's own processes start one after the other.
sleep 1
box="$(descendants "$GAME_PID")"
kill -TERM "$GAME_PID"
wait_exit 5
[ "$STATUS" = 143 ] || fail "the game ended with status $STATUS, not 143 (SIGTERM)"
left=""
for _ in $(seq 30); do
    left=""
    for pid in $box; do
        if kill -0 "$pid" 2> /dev/null; then left="$left $pid"; fi
    done
    [ -z "$left" ] && break
    sleep 0.1
done
if [ -n "$left" ]; then
    # shellcheck disable=SC2086  # a list of process ids
    kill -KILL $left 2> /dev/null || true
    fail "the error box outlived the game:$left"
fi
echo "PASS: the error box ended with the game"
