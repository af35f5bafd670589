#!/usr/bin/env bash
# The window presents a picture only when it changed, and again whenever
# the window may have lost it: the title, uncovered by another window and
# then resized, shows the replay's title; paused, a frame of the replay of
# the recorded race under "PAUSED", the same after the window was uncovered
# and resized; going on, the race moves on in the replay's frames; its
# result card stays as it was, uncovered and resized.
#
# unchanged_picture.sh KELVARIN KELVARIN_REPLAY OUT_DIR
GAME="$1"
REPLAY="$2"
OUT="$3"
source "$(dirname "$0")/x_session.sh"
require_tools xlogo
rm -rf "$OUT/replay-frames"

# Frame rows of the overlay's boxes, with their edges and a margin: under
# the HUD (the line between laps, a lap's note) and one line in the middle
# ("PAUSED").
UNDER_HUD_ROWS="62,85"
PAUSED_ROWS="100,140"

# uncover: another window (no window manager: it takes no focus) lies over
# the middle of the game's until it is shown, then goes: the game's window
# is exposed.
uncover() {
    open_other_window 400x300+400+350
    close_other_window
}

# wait_for_frame NAME FRAME: captures as NAME until the frame in the window
# (frame_of) is FRAME, a 320 x 240 picture, for up to ten seconds.
wait_for_frame() {
    local different=unknown
    for _ in $(seq 50); do
        capture "$1"
        frame_of "$1"
        different="$(differing_pixels "$OUT/$1-frame.png" "$2")"
        if [ "$different" = 0 ]; then return 0; fi
        sleep 0.2
    done
    fail "the window does not show $(basename "$2") ($different pixels differ; see $OUT/$1.png)"
}

# replay_frame NAME ROWS...: the replay's race frame that capture NAME
# shows where the frame rows ROWS ("FIRST,LAST" each) are left out of both,
# or nothing when it shows none of them.
replay_frame() {
    local band=() frame rows
    for rows in "${@:2}"; do band+=(-fill black -draw "rectangle 0,${rows%,*} 319,${rows#*,}"); done
    frame_of "$1"
    convert "$OUT/$1-frame.png" "${band[@]}" "$OUT/$1-cut.png"
    for frame in "$OUT"/replay-frames/frame-*.png; do
        convert "$frame" "${band[@]}" "$OUT/replay-cut.png"
        if [ "$(differing_pixels "$OUT/replay-cut.png" "$OUT/$1-cut.png")" = 0 ]; then
            basename "$frame"
            return 0
        fi
    done
}

expected_title "$REPLAY"
title="$OUT/expected/title.png"
start_x 1400x1100
start_title "$GAME" SDL_AUDIODRIVER=dummy -- --record "$OUT/race.txt"
uncover
wait_for_picture title-uncovered "$title"
xdotool windowsize "$WID" 1000 700
wait_for_picture title-resized "$title"  # x2

# Paused a second into the race.
focus_window
click
wait_for_race
xdotool keydown Up
sleep 1
xdotool key p
wait_paused paused "P"
frame_of paused
cp "$OUT/paused-frame.png" "$OUT/paused-before.png"
uncover
wait_for_frame paused-uncovered "$OUT/paused-before.png"
xdotool windowsize "$WID" 1280 960
wait_for_frame paused-resized "$OUT/paused-before.png"  # x4
xdotool key p
wait_resumed resumed "P again"
sleep 1
xdotool keyup Up
capture racing

# The result card.
click
wait_asking end-asked "the click that ends the race"
sleep 0.6
click
wait_card card "no result card after the race"
frame_of card
cp "$OUT/card-frame.png" "$OUT/card-before.png"
uncover
wait_for_frame card-uncovered "$OUT/card-before.png"
xdotool windowsize "$WID" 1000 700
wait_for_frame card-resized "$OUT/card-before.png"
xdotool key Escape
wait_exit 10
[ "$STATUS" = 0 ] || fail "the game ended with status $STATUS"

"$REPLAY" "$OUT/race.txt" --frames-dir "$OUT/replay-frames" > /dev/null || fail "kelvarin-replay could not play the race"
paused="$(replay_frame paused "$UNDER_HUD_ROWS" "$PAUSED_ROWS")"
[ -n "$paused" ] || fail "paused, the window shows none of the replay's frames (see $OUT/paused.png)"
racing="$(replay_frame racing "$UNDER_HUD_ROWS")"
[ -n "$racing" ] || fail "going on, the window shows none of the replay's frames (see $OUT/racing.png)"
[[ "$racing" > "$paused" ]] || fail "going on, the window shows $racing, paused it showed $paused"
echo "PASS: the title, $paused paused, $racing going on and the card shown again when uncovered and resized"
