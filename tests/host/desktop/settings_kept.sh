#!/usr/bin/env bash
# Settings are kept the moment they change: a volume change reaches the
# settings file within a second while the game runs on; a change followed
# at once by SIGHUP, SIGTERM or SIGINT is written before the signal ends
# the game (as it would have: the status says the signal).
#
# settings_kept.sh KELVARIN KELVARIN_REPLAY OUT_DIR
GAME="$1"
REPLAY="$2"
OUT="$3"
source "$(dirname "$0")/x_session.sh"
settings="$OUT/config/kelvarin/settings.ini"

expected_title "$REPLAY"
start_x
start_title "$GAME" SDL_AUDIODRIVER=dummy
xdotool key minus
written=no
for _ in $(seq 10); do
    if grep -qsx 'volume = 90' "$settings"; then
        written=yes
        break
    fi
    sleep 0.1
done
[ "$written" = yes ] || fail "a second after the volume changed, the settings file says: $(cat "$settings" 2> /dev/null)"
kill -0 "$GAME_PID" 2> /dev/null || fail "the game ended"
xdotool key Escape
wait_exit 10

volume=90
for signal in HUP TERM INT; do
    start_title "$GAME" SDL_AUDIODRIVER=dummy
    xdotool key minus
    volume=$((volume - 10))
    # Long enough for the key to arrive, well before the change's own save.
    sleep 0.1
    kill -s "$signal" "$GAME_PID"
    wait_exit 10
    [ "$STATUS" = $((128 + $(kill -l "$signal"))) ] || fail "SIG$signal: the game ended with status $STATUS"
    grep -qx "volume = $volume" "$settings" || fail "SIG$signal: the change was lost: $(cat "$settings")"
done
echo "PASS: a volume change written within a second, and before SIGHUP, SIGTERM and SIGINT end the game"
