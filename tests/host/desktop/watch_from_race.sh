#!/usr/bin/env bash
# Watching starts at the race: a script that holds 30 s in its first pass
# (as a recording made after "race again" does) and a minute of the title
# after it shows the race at once, not after that time: the passes before
# the title's last second run without waiting, undrawn, and the trace is
# the replay's. --watch last and --watch best play the races kept; a file
# named last in the current folder is ./last; a race not kept is refused
# with one line and status 2.
#
# watch_from_race.sh KELVARIN KELVARIN_REPLAY OUT_DIR
GAME="$1"
REPLAY="$2"
OUT="$3"
source "$(dirname "$0")/x_session.sh"

# race_shown: the window shows a frame of the race, neither the title nor
# the black of a window that has drawn nothing yet.
race_shown() {
    capture watched
    frame_of watched
    local title black
    title="$(shows_picture watched "$OUT/expected/title.png")"
    black="$(differing_pixels "$OUT/watched-frame.png" "$OUT/black.png")"
    awk -v t="$title" -v b="$black" 'BEGIN { exit !(t > 1000 && b > 1000) }'
}

# passes COUNT DT KEYS: script lines.
passes() {
    for _ in $(seq "$1"); do echo "$2 $3"; done
}

expected_title "$REPLAY"
convert -size 320x240 xc:black "$OUT/black.png"
start_x

# 30 s, then 60 s of the title (1818 passes), the tap and 10 s of racing.
{
    echo "30000 -"
    passes 1818 33 -
    echo "33 - tap"
    passes 300 33 A
} > "$OUT/waited.txt"
"$REPLAY" "$OUT/waited.txt" --trace "$OUT/waited-replay.jsonl" || fail "kelvarin-replay could not play waited.txt"
start_game "$GAME" SDL_AUDIODRIVER=dummy -- --watch "$OUT/waited.txt" --trace "$OUT/waited-watch.jsonl"
started=$SECONDS
wait_window
# Had the time before the race been waited for, the race would show after
# more than a minute; half of that is a bound no busy machine reaches.
until race_shown; do
    [ $((SECONDS - started)) -lt 30 ] || fail "after 30 s the window shows no race (see $OUT/watched.png)"
    kill -0 "$GAME_PID" 2> /dev/null || fail "watching ended before the race was seen"
    sleep 0.2
done
echo "the race showed $((SECONDS - started)) s after watching began"
wait_exit 60
[ "$STATUS" = 0 ] || fail "watching waited.txt ended with status $STATUS"
cmp -s "$OUT/waited-watch.jsonl" "$OUT/waited-replay.jsonl" ||
    fail "the watched trace differs: $(diff "$OUT/waited-watch.jsonl" "$OUT/waited-replay.jsonl" | head -c 600)"

# Three short races, each steered its own way: the last race kept, the
# records' race, and a file named last.
mkdir -p "$OUT/state/kelvarin" "$OUT/here"
{
    echo "33 - tap"
    passes 40 33 A
} > "$OUT/state/kelvarin/last-race.txt"
{
    echo "33 - tap"
    passes 40 33 LA
} > "$OUT/state/kelvarin/best-race.txt"
{
    echo "33 - tap"
    passes 40 33 RA
} > "$OUT/here/last"
cd "$OUT/here"
for pair in "last:$OUT/state/kelvarin/last-race.txt" "best:$OUT/state/kelvarin/best-race.txt" "./last:$OUT/here/last"; do
    name="${pair%%:*}"
    file="${pair#*:}"
    "$REPLAY" "$file" --trace "$OUT/kept-replay.jsonl" || fail "kelvarin-replay could not play $file"
    start_game "$GAME" SDL_AUDIODRIVER=dummy -- --watch "$name" --trace "$OUT/kept-watch.jsonl"
    wait_exit 30
    [ "$STATUS" = 0 ] || fail "--watch $name ended with status $STATUS"
    cmp -s "$OUT/kept-watch.jsonl" "$OUT/kept-replay.jsonl" || fail "--watch $name did not play $file"
done
rm "$OUT/state/kelvarin/best-race.txt"
status=0
env -u DISPLAY XDG_STATE_HOME="$OUT/state" "$GAME" --watch best > /dev/null 2> "$OUT/no-best.err" || status=$?
[ "$status" = 2 ] || fail "--watch best without a kept race ended with $status"
if [ "$(wc -l < "$OUT/no-best.err")" != 1 ] || ! grep -q "^kelvarin: $OUT/state/kelvarin/best-race.txt: " "$OUT/no-best.err"; then
    fail "--watch best without a kept race says: $(cat "$OUT/no-best.err")"
fi
echo "PASS: watching runs the time before the race at once, to the replay's trace; --watch last and best play the races kept"
