#!/usr/bin/env bash
# The X server ending under a running race: the game ends within a second
# or so, saying that the display connection was lost, with status 1, rather
# than hanging in Xlib at full CPU; a volume change just before is saved,
# and the race is kept as last-race.txt, which replays.
#
# display_lost.sh KELVARIN KELVARIN_REPLAY OUT_DIR
GAME="$1"
REPLAY="$2"
OUT="$3"
source "$(dirname "$0")/x_session.sh"

expected_title "$REPLAY"
start_x
start_race "$GAME" SDL_AUDIODRIVER=dummy
focus_window
xdotool key minus
sleep 0.1  # the key handled, its own save not yet due

kill "$XVFB_PID"
wait "$XVFB_PID" 2> /dev/null || true
XVFB_PID=""
started=$(date +%s%N)
wait_exit 5
took=$((($(date +%s%N) - started) / 1000000))
echo "the game ended $took ms after the X server, with status $STATUS"
[ "$STATUS" = 1 ] || fail "the game ended with status $STATUS, not 1"
grep -q 'connection to the display was lost' "$OUT/game.log" || fail "no word about the lost display"
[ "$took" -le 2000 ] || fail "the game took $took ms to end"
grep -qx 'volume = 90' "$OUT/config/kelvarin/settings.ini" ||
    fail "the volume change was lost: $(cat "$OUT/config/kelvarin/settings.ini" 2> /dev/null)"
"$REPLAY" "$OUT/state/kelvarin/last-race.txt" --trace "$OUT/kept.jsonl" ||
    fail "the race kept cannot be replayed: $(head -c 300 "$OUT/state/kelvarin/last-race.txt" 2> /dev/null)"
grep -q '"frame":1,' "$OUT/kept.jsonl" || fail "the race kept has no race frame"
echo "PASS: the display gone, the game ended in $took ms with status 1, the settings saved and the race kept"
