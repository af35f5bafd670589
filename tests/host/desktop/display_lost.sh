#!/usr/bin/env bash
# The X server ending under a running race, recorded and traced: the game
# ends, saying that the display connection was lost, with status 1, rather
# than hanging in Xlib at full CPU. It ends its run as the close button
# does, so that the trace ends on the pass the recording ends on and
# kelvarin-replay plays the recording to the same trace, byte for byte; the
# race is kept as last-race.txt too, the same; a volume change just before
# is saved.
#
# display_lost.sh KELVARIN KELVARIN_REPLAY OUT_DIR
GAME="$1"
REPLAY="$2"
OUT="$3"
source "$(dirname "$0")/x_session.sh"

# wait_race_frames N: until the live trace holds N race passes.
wait_race_frames() {
    for _ in $(seq 100); do
        [ "$(grep -c '"mode":"race"' "$OUT/live.jsonl" 2> /dev/null || true)" -ge "$1" ] && return 0
        kill -0 "$GAME_PID" 2> /dev/null || fail "the game ended during the race"
        sleep 0.1
    done
    fail "the trace holds no $1 race passes: $(tail -c 300 "$OUT/live.jsonl" 2> /dev/null)"
}

rm -f "$OUT/race.txt" "$OUT/live.jsonl" "$OUT/replay.jsonl"
expected_title "$REPLAY"
start_x
start_race "$GAME" SDL_AUDIODRIVER=dummy -- --record "$OUT/race.txt" --trace "$OUT/live.jsonl"
focus_window
xdotool keydown Up
wait_race_frames 30
xdotool key minus
wait_overlay volume "$OVERLAY_SHOWN" "the minus key showed no sound level"

kill "$XVFB_PID"
wait "$XVFB_PID" 2> /dev/null || true
XVFB_PID=""
started=$(date +%s%N)
wait_exit 10
took=$((($(date +%s%N) - started) / 1000000))
echo "the game ended $took ms after the X server, with status $STATUS"
[ "$STATUS" = 1 ] || fail "the game ended with status $STATUS, not 1"
grep -q 'connection to the display was lost' "$OUT/game.log" || fail "no word about the lost display"
grep -qx 'volume = 90' "$OUT/config/kelvarin/settings.ini" ||
    fail "the volume change was lost: $(cat "$OUT/config/kelvarin/settings.ini" 2> /dev/null)"

[ -s "$OUT/race.txt" ] || fail "--record wrote nothing"
cmp -s "$OUT/race.txt" "$OUT/state/kelvarin/last-race.txt" || fail "last-race.txt is not the race recorded"
"$REPLAY" "$OUT/race.txt" --trace "$OUT/replay.jsonl" ||
    fail "the race recorded cannot be replayed: $(tail -c 300 "$OUT/race.txt" 2> /dev/null)"
frames="$(grep -c '"mode":"race"' "$OUT/replay.jsonl" || true)"
[ "$frames" -ge 30 ] || fail "the race recorded has $frames race frames"
cmp "$OUT/live.jsonl" "$OUT/replay.jsonl" ||
    fail "the live trace is not the replay's: $(diff "$OUT/live.jsonl" "$OUT/replay.jsonl" | head -c 600)"
echo "PASS: the display gone, the game ended with status 1, its trace the replay's ($frames race frames)," \
    "the race kept and the settings saved"
