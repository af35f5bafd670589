#!/usr/bin/env bash
# A live race is recorded and replayed frame for frame: about 20 s driven by
# key presses, with a pause, under --record and --trace; the recording kept
# as last-race.txt too, the same. kelvarin-replay plays the recording to
# the live run's trace, line for line (frame CRCs included). --watch plays
# it in the window to the same trace, faster while the right arrow is held,
# saying "REPLAY" (and "X4") and the line between laps over the picture;
# that line turned off in the settings, the window shows the replay's
# frames. A race stopped by a signal is
# kept too. A bad recording is refused with one line and status 2, by the
# game and by kelvarin-replay.
#
# record_and_watch.sh KELVARIN KELVARIN_REPLAY OUT_DIR
GAME="$1"
REPLAY="$2"
OUT="$3"
source "$(dirname "$0")/x_session.sh"
rm -rf "$OUT/replay-frames" "$OUT/held-frames"

# hold SECONDS KEY...: the keys held down together for that long.
hold() {
    local seconds="$1"
    shift
    xdotool keydown "$@"
    sleep "$seconds"
    xdotool keyup "$@"
}

# capture_until NAME REGION WHAT: captures as NAME until the overlay shows
# in REGION (overlay_pixels), for up to ten seconds.
capture_until() {
    for _ in $(seq 50); do
        capture "$1"
        if [ "$(overlay_pixels "$1" "$2")" -gt 100 ]; then return 0; fi
        sleep 0.2
    done
    fail "$3 (see $OUT/$1.png)"
}

expected_title "$REPLAY"
start_x
start_title "$GAME" SDL_AUDIODRIVER=dummy -- --record "$OUT/race.txt" --trace "$OUT/live.jsonl"
sleep 0.5
xdotool key Return
wait_for_race
hold 4 Up
hold 1 Up Left
hold 2 Up Right
xdotool key p
wait_paused paused "P"
sleep 1
xdotool key p
hold 3 Up
hold 1.5 Left
hold 4 Up Right
hold 3 Up Left
end_race_by_keys
wait_exit 10
[ "$STATUS" = 0 ] || fail "the game ended with status $STATUS"

recording="$OUT/race.txt"
[ -s "$recording" ] || fail "--record wrote nothing"
cmp -s "$recording" "$OUT/state/kelvarin/last-race.txt" || fail "last-race.txt is not the race recorded"
head -n 1 "$recording" | grep -qx '# kelvarin-recording 1' || fail "the recording has no header: $(head -n 3 "$recording")"
passes="$(grep -c '^[0-9]' "$recording")"
[ "$passes" -gt 500 ] || fail "only $passes passes were recorded"

"$REPLAY" "$recording" --trace "$OUT/replay.jsonl" --frames-dir "$OUT/replay-frames" --frames-every 100 ||
    fail "kelvarin-replay could not play the recording"
frames="$(grep -c '"mode":"race"' "$OUT/replay.jsonl")"
cmp -s "$OUT/live.jsonl" "$OUT/replay.jsonl" ||
    fail "the replay's trace differs from the live run's ($frames race frames): $(diff "$OUT/live.jsonl" "$OUT/replay.jsonl" | head -c 600)"
echo "recorded $passes passes; the replay's trace equals the live run's, $frames race frames"

# A race stopped by SIGHUP, SIGTERM or SIGINT is kept before the signal
# ends the game, and replays to the live run's trace, which ends on the same
# pass; a run that never left the title keeps it.
for signal in HUP TERM INT; do
    start_race "$GAME" SDL_AUDIODRIVER=dummy -- --trace "$OUT/stopped-live.jsonl"
    hold 1 Up
    kill -s "$signal" "$GAME_PID"
    wait_exit 10
    [ "$STATUS" = $((128 + $(kill -l "$signal"))) ] || fail "SIG$signal: the game ended with status $STATUS"
    "$REPLAY" "$OUT/state/kelvarin/last-race.txt" --trace "$OUT/stopped.jsonl" ||
        fail "SIG$signal: the race kept cannot be replayed"
    frames="$(grep -c '"mode":"race"' "$OUT/stopped.jsonl")"
    [ "$frames" -gt 10 ] || fail "SIG$signal: the race kept has $frames race frames"
    cmp -s "$OUT/stopped-live.jsonl" "$OUT/stopped.jsonl" ||
        fail "SIG$signal: the live trace is not the replay's: $(diff "$OUT/stopped-live.jsonl" "$OUT/stopped.jsonl" | head -c 600)"
done
cp "$OUT/state/kelvarin/last-race.txt" "$OUT/stopped.txt"
start_title "$GAME" SDL_AUDIODRIVER=dummy
xdotool key Escape
wait_exit 10
cmp -s "$OUT/stopped.txt" "$OUT/state/kelvarin/last-race.txt" || fail "a run on the title replaced the last race"
echo "races stopped by SIGHUP, SIGTERM and SIGINT kept; the title alone keeps the last race"

# A recording cut, edited, newer, or no recording at all: one line that
# says where and what, status 2, before any window opens.
head -n 100 "$recording" > "$OUT/cut.txt"
awk 'NR == 200 { $1 = 99 } { print }' "$recording" > "$OUT/edited.txt"
sed '1s/ 1$/ 2/' "$recording" > "$OUT/newer.txt"
cp "$OUT/expected/title.png" "$OUT/picture.txt"
for bad in cut:100:'the recording is cut short' edited:$((passes + 7)):"the passes do not match" \
    newer:1:'a recording in format 2' picture:1:'DT must be whole milliseconds'; do
    IFS=: read -r name line said <<< "$bad"
    status=0
    env -u DISPLAY "$GAME" --watch "$OUT/$name.txt" > /dev/null 2> "$OUT/$name.err" || status=$?
    [ "$status" = 2 ] || fail "watching $name.txt ended with $status: $(cat "$OUT/$name.err")"
    if [ "$(wc -l < "$OUT/$name.err")" != 1 ] || ! grep -q "^kelvarin: $OUT/$name.txt:$line: $said" "$OUT/$name.err"; then
        fail "watching $name.txt says: $(cat "$OUT/$name.err")"
    fi
done
status=0
"$REPLAY" "$OUT/edited.txt" 2> "$OUT/replay-edited.err" || status=$?
if [ "$status" != 2 ] ||
    ! grep -q "^kelvarin-replay: $OUT/edited.txt:$((passes + 7)): the passes do not match" "$OUT/replay-edited.err"; then
    fail "kelvarin-replay of edited.txt: status $status, $(cat "$OUT/replay-edited.err")"
fi
echo "bad recordings refused with status 2 and one line"

# No file is both read and written, nor written twice: two names of one
# file (relative, through a link, the kept races) are refused with one line
# and status 2, and the file is left as it was.
cp "$recording" "$OUT/same.txt"
ln -sf same.txt "$OUT/same-link.txt"
mkdir -p "$OUT/state/kelvarin"
for pair in "--watch same.txt --trace ./same.txt" "--watch same-link.txt --trace same.txt" \
    "--record same.txt --trace same-link.txt" "--trace $OUT/state/kelvarin/last-race.txt" \
    "--record state/kelvarin/best-race.txt"; do
    status=0
    # shellcheck disable=SC2086  # the pair is the options, word by word
    (cd "$OUT" && env -u DISPLAY XDG_STATE_HOME="$OUT/state" "$GAME" $pair > /dev/null 2> "$OUT/same.err") ||
        status=$?
    [ "$status" = 2 ] || fail "$pair ended with $status: $(cat "$OUT/same.err")"
    if [ "$(wc -l < "$OUT/same.err")" != 1 ] || ! grep -q ' are the same file$' "$OUT/same.err"; then
        fail "$pair says: $(cat "$OUT/same.err")"
    fi
done
cmp -s "$recording" "$OUT/same.txt" || fail "a refused run changed the recording"
echo "two names of one file refused with status 2 and one line"

# Watched, the run is the same again, the right arrow held for most of it.
start_game "$GAME" SDL_AUDIODRIVER=dummy -- --watch "$recording" --trace "$OUT/watch.jsonl"
wait_window
focus_window
# Under the HUD: "REPLAY" at the right; in the race the line between laps
# ("LAP 1") at the left, while watching too; "REPLAY X4" while the right
# arrow is held. (The keys named for the first seconds are a matter of
# time, which a loaded machine may let pass before the first look.)
capture_until watching 60x20+260+62 "no REPLAY while watching"
label="$(overlay_pixels watching 60x20+260+62)"
capture_until watching-race 60x20+0+62 "no line between laps while watching"
started="$(date +%s)"
xdotool keydown Right
faster=0
for _ in $(seq 50); do
    capture watching-faster
    faster="$(overlay_pixels watching-faster 60x20+260+62)"
    [ "$faster" -gt $((label + 100)) ] && break
    sleep 0.2
done
echo "the label: $label frame pixels, $faster faster"
[ "$faster" -gt $((label + 100)) ] ||
    fail "no X4 with the right arrow held (see $OUT/watching.png, $OUT/watching-faster.png)"
wait_exit 30
xdotool keyup Right
took=$(($(date +%s) - started))
[ "$STATUS" = 0 ] || fail "watching ended with status $STATUS"
cmp -s "$OUT/watch.jsonl" "$OUT/replay.jsonl" ||
    fail "the watched run's trace differs: $(diff "$OUT/watch.jsonl" "$OUT/replay.jsonl" | head -c 600)"
[ "$took" -lt 12 ] || fail "with the right arrow held, watching took $took s"
echo "watched to the same trace, $took s with the right arrow held"

# Three runs of nine of the race's passes held as a script, each pass for
# 5 s, which the window waits a second (a watched pass never holds it
# longer): while one is held the window shows the frame before it, as the
# replay draws it. The held frames are laid out as the window shows them
# before the game starts, so that each look at the window is quick.
# The line between laps turned off in the settings, the window shows the
# frames, but for the rows under the HUD where the recording's label
# ("REPLAY", at the right) and its keys (for the first seconds) are.
mkdir -p "$OUT/config/kelvarin"
printf 'lap_line = 0\n' >> "$OUT/config/kelvarin/settings.ini"
# The runs begin 100, 300 and 500 passes after the tap that starts the
# race (passes counted from 1, the replay's frames from the tap's): the
# title before the tap lasts as long as the test took to click, longer on
# a busy machine.
first="$(awk '/^[0-9]/ { n++; if (/ tap$/) { print n; exit } }' "$recording")"
held_runs=($((first + 100)) $((first + 300)) $((first + 500)))
held_length=9
awk -v run="$held_length" -v starts="${held_runs[*]}" 'BEGIN { split(starts, start, " ") }
    /^[0-9]/ { n++; for (k in start) if (n >= start[k] && n < start[k] + run) $1 = 5000; print }' \
    "$recording" > "$OUT/held.txt"
"$REPLAY" "$OUT/held.txt" --frames-dir "$OUT/held-frames" > /dev/null || fail "kelvarin-replay could not play held.txt"
start_game "$GAME" SDL_AUDIODRIVER=dummy -- --watch "$OUT/held.txt"
wait_window
capture watched-size
frame_layout watched-size
# left_out PICTURE OUT: the picture with the rows under the HUD blacked.
left_out() {
    convert "$1" -fill black -draw "rectangle 0,$((FRAME_Y + 62 * SCALE)) $CAPTURE_W,$((FRAME_Y + 85 * SCALE - 1))" "$2"
}
for line in "${held_runs[@]}"; do
    for ((i = 0; i < held_length; ++i)); do
        frame="$OUT/held-frames/$(printf 'frame-%06d.png' $((line + i - first)))"
        convert -size "${CAPTURE_W}x$CAPTURE_H" xc:black \( "$frame" -sample "$((SCALE * 100))%" \) \
            -geometry "+$FRAME_X+$FRAME_Y" -composite "$OUT/held-$line-$i.png"
        left_out "$OUT/held-$line-$i.png" "$OUT/held-$line-$i.png"
    done
done
for line in "${held_runs[@]}"; do
    seen=no
    for _ in $(seq 100); do
        capture "watched-$line"
        left_out "$OUT/watched-$line.png" "$OUT/watched-left-out.png"
        for ((i = 0; i < held_length; ++i)); do
            different="$(compare -metric AE -fuzz 2% "$OUT/watched-left-out.png" "$OUT/held-$line-$i.png" null: 2>&1 || true)"
            if [ "$different" = 0 ]; then seen=yes; break 2; fi
        done
        sleep 0.1
    done
    [ "$seen" = yes ] || fail "while pass $line and the next are held, the window shows none of their frames (see $OUT/watched-$line.png)"
    [ "$(overlay_pixels "watched-$line" 60x20+260+62)" -gt 100 ] || fail "no REPLAY label (see $OUT/watched-$line.png)"
done
xdotool key Escape
wait_exit 10
[ "$STATUS" = 0 ] || fail "Escape ended watching with status $STATUS"
echo "PASS: a live race recorded and kept, replayed and watched to its trace; the window shows the replay's frames"
