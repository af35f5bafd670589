#!/usr/bin/env bash
# A live race past the song's end (about two minutes) is replayed to the
# same trace, the music's events included: the song ends, and the game
# starts it again, in the same pass live and in the replay. The sound the
# device was given (SDL's disk driver) is the replay's WAV: the same frames
# in the same order, once the silences are left out of both (the device
# skips the one between the song's end and its restart, and waits in
# silence where its queue ran dry). The race, the first with a lap, is
# kept as best-race.txt; a shorter one after it does not replace it.
#
# song_end_replayed.sh KELVARIN KELVARIN_REPLAY OUT_DIR
GAME="$1"
REPLAY="$2"
OUT="$3"
source "$(dirname "$0")/x_session.sh"

# The song lasts 116.3 s; a race of 122 s covers its end and restart.
readonly RACE_SECONDS=122
readonly RATE=22050

expected_title "$REPLAY"
start_x
start_title "$GAME" SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$OUT/device.raw" -- \
    --record "$OUT/race.txt" --trace "$OUT/live.jsonl"
xdotool key Return
wait_for_race
xdotool keydown Up
for _ in $(seq $((RACE_SECONDS / 6))); do
    sleep 5
    xdotool keydown Left
    sleep 1
    xdotool keyup Left
done
xdotool keyup Up
end_race_by_keys
wait_exit 10
[ "$STATUS" = 0 ] || fail "the game ended with status $STATUS"

restarts="$(grep -c '"event":"FMUSIC_SetOrder"' "$OUT/live.jsonl")"
[ "$restarts" -ge 1 ] || fail "the song was not started again in $RACE_SECONDS s of racing"
"$REPLAY" "$OUT/race.txt" --trace "$OUT/replay.jsonl" --audio-out "$OUT/replay.wav" ||
    fail "kelvarin-replay could not play the recording"
cmp -s "$OUT/live.jsonl" "$OUT/replay.jsonl" ||
    fail "the replay's trace differs from the live run's: $(diff "$OUT/live.jsonl" "$OUT/replay.jsonl" | head -c 600)"
echo "the replay's trace equals the live run's, the song started again in pass(es)" \
    "$(grep '"event":"FMUSIC_SetOrder"' "$OUT/live.jsonl" | sed 's/.*"pass":\([0-9]*\).*/\1/' | tr '\n' ' ')"

# One stereo frame a line, the silent ones left out.
sounding_frames() {
    od -An -v -tx4 -w4 | grep -vx ' 00000000'
}
sounding_frames < "$OUT/device.raw" > "$OUT/device.frames"
tail -c +45 "$OUT/replay.wav" | sounding_frames > "$OUT/replay.frames"
device_seconds=$(($(stat -c %s "$OUT/device.raw") / 4 / RATE))
[ "$device_seconds" -gt 117 ] || fail "the device was given only $device_seconds s of sound"
said="$(cmp "$OUT/device.frames" "$OUT/replay.frames" 2>&1)" && fail "the device was given all of the replay's sound"
case "$said" in
    *"EOF on $OUT/device.frames"*) ;;
    *) fail "the device's sound differs from the replay's WAV: $said" ;;
esac
echo "the device's $device_seconds s of sound are the replay's WAV, $(wc -l < "$OUT/device.frames") sounding frames"

best="$OUT/state/kelvarin/best-race.txt"
cmp -s "$OUT/race.txt" "$best" || fail "best-race.txt is not the race: $(head -c 300 "$best" 2>&1)"
start_race "$GAME" SDL_AUDIODRIVER=dummy
end_race
wait_exit 10
[ "$STATUS" = 0 ] || fail "the short race ended with status $STATUS"
cmp -s "$OUT/state/kelvarin/last-race.txt" "$OUT/race.txt" && fail "the short race was not kept as last-race.txt"
cmp -s "$OUT/race.txt" "$best" || fail "a race without a lap replaced best-race.txt"
echo "the race is kept as best-race.txt, and a race without a lap after it leaves it"
echo "PASS: a race past the song's end replays to its trace and its sound, and is the best race kept"
