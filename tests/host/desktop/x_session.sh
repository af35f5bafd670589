# shellcheck shell=bash
# Shared by the desktop test scripts (sourced): a private X server, the game
# started in it, its window found, captured and driven with xdotool.
#
# The caller sets OUT (a directory for captures and logs) before sourcing.
# Everything started here is stopped when the script exits.

set -euo pipefail

for tool in Xvfb xdotool import convert compare timeout; do
    if ! command -v "$tool" > /dev/null; then
        echo "FAIL: $tool is missing (scripts/install-deps --test installs it)" >&2
        exit 1
    fi
done

mkdir -p "$OUT"
rm -f "$OUT"/*.png "$OUT"/*.log
rm -rf "$OUT/config" "$OUT/state"  # each run starts without remembered settings, races or records

XVFB_PID=""
WM_PID=""
GAME_PID=""
OTHER_PID=""
WID=""

stop_all() {
    if [ -n "$GAME_PID" ] && kill -0 "$GAME_PID" 2> /dev/null; then kill -KILL "$GAME_PID" 2> /dev/null || true; fi
    if [ -n "$OTHER_PID" ] && kill -0 "$OTHER_PID" 2> /dev/null; then kill "$OTHER_PID" 2> /dev/null || true; fi
    if [ -n "$WM_PID" ] && kill -0 "$WM_PID" 2> /dev/null; then kill "$WM_PID" 2> /dev/null || true; fi
    if [ -n "$XVFB_PID" ] && kill -0 "$XVFB_PID" 2> /dev/null; then kill "$XVFB_PID" 2> /dev/null || true; fi
    wait 2> /dev/null || true
}
trap stop_all EXIT

fail() {
    echo "FAIL: $*" >&2
    if [ -s "$OUT/game.log" ]; then
        echo "--- the game's standard error:" >&2
        cat "$OUT/game.log" >&2
    fi
    exit 1
}

# start_x [WxH]: starts Xvfb with a screen of that size (1280x1024 if none
# is given) and points DISPLAY at it. The server picks a free display number
# itself and writes it to a pipe (-displayfd) once it accepts connections.
# -noreset: the server must not reset itself (refusing connections while it
# does) when the last client disconnects.
start_x() {
    local screen="${1:-1280x1024}" number="" fifo
    fifo="$(mktemp -u "$OUT/xvfb-display.XXXXXX")"
    mkfifo "$fifo"
    Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp -noreset 3> "$fifo" > "$OUT/xvfb.log" 2>&1 &
    XVFB_PID=$!
    read -r -t 20 number < "$fifo" || true
    rm -f "$fifo"
    if [ -z "$number" ] || ! DISPLAY=":$number" xdotool getdisplaygeometry > /dev/null 2>&1; then
        fail "Xvfb did not start: $(cat "$OUT/xvfb.log")"
    fi
    export DISPLAY=":$number"
    unset WAYLAND_DISPLAY
}

# Starts a window manager (Openbox) on the X server and waits until it runs.
start_window_manager() {
    openbox > "$OUT/openbox.log" 2>&1 &
    WM_PID=$!
    for _ in $(seq 100); do
        if wmctrl -m > /dev/null 2>&1; then return 0; fi
        sleep 0.1
    done
    fail "the window manager did not start: $(cat "$OUT/openbox.log")"
}

# start_game PROGRAM [ENV=VALUE...] [-- ARGUMENTS...]: the game in the
# background, its standard error (and output) in $OUT/game.log.
# The game keeps its settings in $OUT/config and its races and records in
# $OUT/state, never in the user's own.
start_game() {
    local program="$1" environment=()
    shift
    while [ "$#" -gt 0 ] && [ "$1" != -- ]; do
        environment+=("$1")
        shift
    done
    [ "$#" -gt 0 ] && shift
    env XDG_CONFIG_HOME="$OUT/config" XDG_STATE_HOME="$OUT/state" "${environment[@]}" "$program" "$@" \
        > "$OUT/game.log" 2>&1 &
    GAME_PID=$!
}

# start_title PROGRAM [ENV=VALUE...]: the game started (start_game) until
# its title is shown (expected_title first), its window given the focus.
start_title() {
    start_game "$@"
    wait_window
    wait_for_picture title "$OUT/expected/title.png"
    focus_window
}

# start_race PROGRAM [ENV=VALUE...]: the title shown (start_title) and
# clicked, until the race is drawn.
start_race() {
    start_title "$@"
    click
    wait_for_race
}

# require_tools TOOL...: fails unless every tool is installed.
require_tools() {
    local tool
    for tool in "$@"; do
        command -v "$tool" > /dev/null || fail "$tool is missing (scripts/install-deps --test installs it)"
    done
}

# open_other_window GEOMETRY: another program's window (xlogo) at GEOMETRY
# (as X's -geometry gives it), until it is shown; sets OTHER (its window)
# and OTHER_PID (close_other_window ends it).
open_other_window() {
    xlogo -geometry "$1" > "$OUT/xlogo.log" 2>&1 &
    OTHER_PID=$!
    OTHER=""
    for _ in $(seq 100); do
        OTHER="$(xdotool search --onlyvisible --name '^xlogo$' 2> /dev/null | head -n 1 || true)"
        [ -n "$OTHER" ] && return 0
        sleep 0.1
    done
    fail "xlogo did not open its window"
}

close_other_window() {
    kill "$OTHER_PID" 2> /dev/null || true
    wait "$OTHER_PID" 2> /dev/null || true
    OTHER_PID=""
}

# Waits for the game's window ("Kelvarin") to be shown and sets WID. A
# window is named a moment before it is mapped; the focus and the keys reach
# it only once it is.
wait_window() {
    for _ in $(seq 100); do
        WID="$(xdotool search --onlyvisible --name '^Kelvarin$' 2> /dev/null | head -n 1 || true)"
        if [ -n "$WID" ]; then return 0; fi
        kill -0 "$GAME_PID" 2> /dev/null || fail "the game ended before its window appeared"
        sleep 0.1
    done
    fail "no window named Kelvarin appeared"
}

# The window's size: sets WIN_W and WIN_H.
# shellcheck disable=SC2034  # read by the tests that source this file
window_size() {
    eval "$(xdotool getwindowgeometry --shell "$WID")"
    WIN_W="$WIDTH"
    WIN_H="$HEIGHT"
}

# capture NAME: the window's content in $OUT/NAME.png.
capture() {
    timeout 20 import -window "$WID" "$OUT/$1.png" || fail "cannot capture the window"
}

# frame_layout NAME: where the window of capture NAME shows the frame, the
# largest whole scale that fits, centred: sets SCALE, FRAME_X, FRAME_Y and
# the capture's CAPTURE_W, CAPTURE_H.
frame_layout() {
    CAPTURE_W="$(identify -format %w "$OUT/$1.png")"
    CAPTURE_H="$(identify -format %h "$OUT/$1.png")"
    SCALE=$((CAPTURE_W / 320 < CAPTURE_H / 240 ? CAPTURE_W / 320 : CAPTURE_H / 240))
    FRAME_X=$(((CAPTURE_W - 320 * SCALE) / 2))
    FRAME_Y=$(((CAPTURE_H - 240 * SCALE) / 2))
}

# frame_of NAME: the 320 x 240 frame inside capture NAME, one sample per
# magnified pixel, in $OUT/NAME-frame.png.
frame_of() {
    frame_layout "$1"
    convert "$OUT/$1.png" -crop "$((320 * SCALE))x$((240 * SCALE))+$FRAME_X+$FRAME_Y" +repage -sample 320x240 \
        "$OUT/$1-frame.png"
}

# shows_picture NAME PICTURE: how many pixels of capture NAME are not as the
# window should show the 320 x 240 PICTURE: magnified pixel for pixel
# (nearest neighbour, nothing blurred) where the frame is, black around it.
# The frame rows of the host's own boxes over the picture (the title's
# records and keys, a lap's line; overlay_rows) are not compared, nor rows
# LEFT_OUT_ROWS ("FIRST,LAST ...", when the caller sets it).
LEFT_OUT_ROWS=""
shows_picture() {
    frame_layout "$1"
    convert "$2" -sample "$((SCALE * 100))%" "$OUT/expected-x$SCALE.png"
    convert -size "${CAPTURE_W}x$CAPTURE_H" xc:black "$OUT/expected-x$SCALE.png" -geometry "+$FRAME_X+$FRAME_Y" \
        -composite "$OUT/expected-window.png"
    local shown="$OUT/$1.png" band bands=() rows
    convert "$shown" -crop "$((320 * SCALE))x$((240 * SCALE))+$FRAME_X+$FRAME_Y" +repage -sample 320x240 \
        "$OUT/shown-frame.png"
    rows="$(overlay_rows "$OUT/shown-frame.png" "$2") $LEFT_OUT_ROWS"
    for band in $rows; do
        bands+=(-draw "rectangle 0,$((FRAME_Y + ${band%,*} * SCALE)) $CAPTURE_W,$((FRAME_Y + (${band#*,} + 1) * SCALE - 1))")
    done
    if [ "${#bands[@]}" -gt 0 ]; then
        convert "$shown" -fill black "${bands[@]}" "$OUT/shown-left-out.png"
        convert "$OUT/expected-window.png" -fill black "${bands[@]}" "$OUT/expected-window.png"
        shown="$OUT/shown-left-out.png"
    fi
    differing_pixels "$shown" "$OUT/expected-window.png"
}

# overlay_rows FRAME PICTURE: the rows of the 320 x 240 FRAME (a window's
# frame, one pixel a frame pixel) that hold the face of the host's boxes
# (the HUD's panel grey, kOverlayPanel) where PICTURE has none, with the
# boxes' edges around them, as bands "FIRST,LAST"; none when they are more
# than a few boxes of small letters take (the card, the question: those are
# the picture's to show or not).
overlay_rows() {
    local panel
    panel="$(overlay_colour kOverlayPanel)"
    row_has_colour() {
        convert "$1" -fill white -opaque "$panel" -fill black +opaque white -scale '1x240!' -depth 8 txt:- |
            awk -F'[,:() ]+' '/^[0-9]/ { print ($3 > 0) }'
    }
    paste -d ' ' <(row_has_colour "$1") <(row_has_colour "$2") |
        awk '{ boxed[NR - 1] = ($1 == 1 && $2 == 0) }
             END {
                 for (row = 0; row < 240; row++) {
                     if (!boxed[row]) continue
                     for (near = row - 2; near <= row + 2; near++) if (near >= 0 && near < 240) left[near] = 1
                 }
                 for (row = 0; row < 240; row++) if (left[row]) count++
                 if (count > 60) exit
                 for (row = 0; row < 240; row++) {
                     if (left[row] && (row == 0 || !left[row - 1])) first = row
                     if (left[row] && (row == 239 || !left[row + 1])) printf "%d,%d ", first, row
                 }
             }'
}

# expected_title REPLAY: the title picture as the game draws it, from the
# same program run headless (kelvarin-replay), in $OUT/expected/title.png.
expected_title() {
    printf '33 -\n' > "$OUT/title.script"
    "$1" "$OUT/title.script" --frames-dir "$OUT/expected" > /dev/null ||
        fail "kelvarin-replay could not draw the title"
}

# wait_for_picture NAME PICTURE: captures the window as NAME until it shows
# PICTURE (shows_picture), for up to ten seconds.
wait_for_picture() {
    local different=unknown
    for _ in $(seq 50); do
        capture "$1"
        different="$(shows_picture "$1" "$2")"
        if [ "$different" = 0 ]; then return 0; fi
        sleep 0.2
    done
    fail "the window does not show $(basename "$2") ($different pixels differ; see $OUT/$1.png)"
}

# wait_for_any_picture NAME PICTURE...: as wait_for_picture, until the
# window shows one of the pictures.
wait_for_any_picture() {
    local name="$1" picture different=unknown
    shift
    for _ in $(seq 50); do
        capture "$name"
        for picture in "$@"; do
            different="$(shows_picture "$name" "$picture")"
            if [ "$different" = 0 ]; then return 0; fi
        done
        sleep 0.2
    done
    fail "the window shows none of $(basename -a "$@" | tr '\n' ' ')($different pixels differ; see $OUT/$name.png)"
}

# wait_for_race: after the tap that starts it, captures the window as
# "race" until it no longer shows the title picture (expected_title), for up
# to ten seconds.
wait_for_race() {
    for _ in $(seq 50); do
        capture race
        # compare writes large counts in exponent form: compared by awk
        if awk -v n="$(shows_picture race "$OUT/expected/title.png")" 'BEGIN { exit !(n > 1000) }'; then return 0; fi
        sleep 0.2
    done
    fail "the race did not start (see $OUT/race.png)"
}

# differing_pixels A B [REGION]: how many pixels of the two pictures differ by
# more than the rounding of 16-bit colour to 24-bit, optionally within a
# region WxH+X+Y of both.
differing_pixels() {
    local region="${3:-}"
    local crop=()
    if [ -n "$region" ]; then crop=(-crop "$region" +repage); fi
    convert "$1" "${crop[@]}" "$OUT/diff-a.png"
    convert "$2" "${crop[@]}" "$OUT/diff-b.png"
    compare -metric AE -fuzz 2% "$OUT/diff-a.png" "$OUT/diff-b.png" null: 2>&1 || true
}

# rgb565 VALUE: the 24-bit colour #rrggbb of an RGB565 value, widened by
# repeating its top bits.
rgb565() {
    local v=$(($1)) r g b
    r=$(((v >> 11) & 31))
    g=$(((v >> 5) & 63))
    b=$((v & 31))
    printf '#%02x%02x%02x' $(((r << 3) | (r >> 2))) $(((g << 2) | (g >> 4))) $(((b << 3) | (b >> 2)))
}

# pixels_of_colour PICTURE REGION RGB565...: how many pixels of the region
# WxH+X+Y have one of the colours.
pixels_of_colour() {
    local picture="$1" region="$2"
    shift 2
    local size="${region%%+*}"
    local total=$((${size%x*} * ${size#*x}))
    convert "$picture" -crop "$region" +repage "$OUT/colour-region.png"
    local count=0 value different
    for value in "$@"; do
        different="$(compare -metric AE -fuzz 2% "$OUT/colour-region.png" \
            -size "$size" "xc:$(rgb565 "$value")" null: 2>&1 || true)"
        count=$((count + total - different))
    done
    echo "$count"
}

# road_middle PICTURE: the mean column of the road's pixels (its greys) in
# rows 172 to 195 of a 320 x 240 frame (near the horizon, where it is narrow
# and never wholly off the screen), leaving out the player's car in the
# middle: where the road lies across the screen.
road_middle() {
    local grey colours=()
    for grey in 0x528A 0x630C 0xC638; do colours+=(-fill white -opaque "$(rgb565 "$grey")"); done
    convert "$1" -fill black -draw "rectangle 115,180 205,226" -crop 320x24+0+172 +repage -fuzz 2% \
        "${colours[@]}" -fill black +opaque white -scale '320x1!' -colorspace gray -depth 8 txt:- |
        awk -F'[,:() ]+' '/^[0-9]/ { v = $3 + 0; sum += v * $1; weight += v }
                          END { if (weight == 0) print -1; else printf "%d\n", sum / weight }'
}

# drives ACCELERATE LEFT RIGHT: in a race, the window focused, holding the
# key ACCELERATE for 3 s speeds the car up (the speed digits, at 173, 8,
# change) and the road moves against the car: right while LEFT is held and
# left while RIGHT is (the car carries its sideways slide for a while, so
# steering right is given longer to turn it round). The frames are
# drive-start, drive-accelerating, steering-left and steering-right.
drives() {
    local straight left right speed name
    capture drive-start
    xdotool keydown "$1"
    sleep 3
    capture drive-accelerating
    xdotool keydown "$2"
    sleep 0.4
    capture steering-left
    xdotool keyup "$2" keydown "$3"
    sleep 2.5
    capture steering-right
    xdotool keyup "$3" keyup "$1"
    for name in drive-start drive-accelerating steering-left steering-right; do frame_of "$name"; done
    speed="$(differing_pixels "$OUT/drive-start-frame.png" "$OUT/drive-accelerating-frame.png" 34x14+173+8)"
    [ "$speed" -ge 10 ] || fail "$1 did not speed the car up (see $OUT/drive-accelerating-frame.png)"
    straight="$(road_middle "$OUT/drive-accelerating-frame.png")"
    left="$(road_middle "$OUT/steering-left-frame.png")"
    right="$(road_middle "$OUT/steering-right-frame.png")"
    echo "road middle: $straight accelerating, $left steering left, $right steering right"
    [ "$left" -ge $((straight + 20)) ] || fail "$2 did not steer left (see $OUT/steering-left-frame.png)"
    [ "$right" -le $((left - 20)) ] || fail "$3 did not steer right (see $OUT/steering-right-frame.png)"
}

# The overlay's own colours as the window shows them (#rrggbb), read from
# host/common/overlay_layout.h: its boxes' face, their lettering and the
# lettering that stands out. The game's picture below the HUD never has
# them (its dark outline and lit edges it has: those are not counted).
overlay_colour() {
    local rgb
    rgb="$(sed -nE "s/^constexpr OverlayColour $1\{([0-9]+), ([0-9]+), ([0-9]+)\}.*/\1 \2 \3/p" \
        "$(dirname "${BASH_SOURCE[0]}")/../../../host/common/overlay_layout.h")"
    [ -n "$rgb" ] || fail "no colour $1 in host/common/overlay_layout.h"
    # shellcheck disable=SC2086  # the three numbers, word by word
    printf '#%02X%02X%02X' $rgb
}
OVERLAY_COLOURS="$(overlay_colour kOverlayPanel) $(overlay_colour kOverlayLetters) $(overlay_colour kOverlayStandOut)"

# overlay_pixels NAME [REGION]: how many frame pixels of capture NAME are
# in the overlay's colours, within REGION (WxH+X+Y in frame pixels; the
# frame's lower half, rows 120 to 239, if none is given). The boxes in the
# middle of the frame (the question, "PAUSED", the sound level, the result
# card) reach into that half; the lap notes and the line between laps, just
# under the HUD, do not. A frame pixel is SCALE x SCALE pixels of the window.
overlay_pixels() {
    local region="${2:-320x120+0+120}"
    local size="${region%%+*}" at="${region#*+}"
    frame_layout "$1"
    local crop_w=$((${size%x*} * SCALE)) crop_h=$((${size#*x} * SCALE))
    local x=$((FRAME_X + ${at%+*} * SCALE)) y=$((FRAME_Y + ${at#*+} * SCALE))
    convert "$OUT/$1.png" -crop "${crop_w}x$crop_h+$x+$y" +repage \
        -format %c histogram:info:- |
        awk -v colours="$OVERLAY_COLOURS" -v area="$((SCALE * SCALE))" '
            BEGIN { n = split(colours, c, " "); for (i = 1; i <= n; i++) wanted[c[i]] = 1 }
            { for (i = 1; i <= NF; i++) if ($i in wanted) count += $1 + 0 }
            END { printf "%d\n", count / area }'
}

# A box of one line in the middle ("PAUSED", the sound level) has some
# 1,200 of those frame pixels there, the question's three lines some 8,900
# (11,600 with the sound level under them), the result card, over nearly
# the whole frame, some 31,000; a race has none.
OVERLAY_SHOWN=600
OVERLAY_LINES=5000
OVERLAY_CARD=20000

# wait_overlay NAME LEAST WHAT: captures as NAME until more than LEAST
# frame pixels of the overlay (overlay_pixels) are over the picture; fails
# saying WHAT did not show.
wait_overlay() {
    for _ in $(seq 50); do
        capture "$1"
        if [ "$(overlay_pixels "$1")" -gt "$2" ]; then return 0; fi
        sleep 0.2
    done
    fail "$3 (see $OUT/$1.png)"
}

# wait_paused NAME WHAT: captures as NAME until a box ("PAUSED") is over
# the middle of the picture; fails saying WHAT did not pause the game.
wait_paused() {
    wait_overlay "$1" "$OVERLAY_SHOWN" "$2 did not pause the game"
}

# wait_resumed NAME WHAT: captures as NAME until the overlay ("PAUSED", the
# question) is gone, then until the picture changes from that capture: the
# race goes on (the clock at least moves on within a second).
wait_resumed() {
    local different=0
    for _ in $(seq 50); do
        capture "$1"
        if [ "$(overlay_pixels "$1")" = 0 ]; then break; fi
        sleep 0.2
    done
    [ "$(overlay_pixels "$1")" = 0 ] || fail "$2: the overlay stayed over the picture (see $OUT/$1.png)"
    for _ in $(seq 30); do
        sleep 0.2
        capture "$1-later"
        different="$(differing_pixels "$OUT/$1.png" "$OUT/$1-later.png")"
        if awk -v n="$different" 'BEGIN { exit !(n > 200) }'; then return 0; fi
    done
    fail "$2: the race did not go on (see $OUT/$1-later.png)"
}

# wait_lines NAME WHAT: until a box of several lines is over the middle of
# the picture (far larger than "PAUSED" or the sound level): the question
# before the race ends, or the result card.
wait_lines() {
    wait_overlay "$1" "$OVERLAY_LINES" "$2"
}

# wait_card NAME WHAT: until the result card is shown (far larger than the
# question, which it follows).
wait_card() {
    wait_overlay "$1" "$OVERLAY_CARD" "$2"
}

# wait_asking NAME WHAT: until the question before the race ends is shown.
wait_asking() {
    wait_lines "$1" "$2 did not ask before ending the race"
}

# quit_from_card: once the race has ended, its result card shows, and
# Escape on it quits.
quit_from_card() {
    wait_card result-card "no result card after the race"
    xdotool key Escape
}

# end_race: a click asks whether to end the race, a second one ends it (once
# the question has been in sight half a second), and Escape on the result
# card quits.
end_race() {
    click
    wait_asking end-asked "the click that ends the race"
    sleep 0.6
    click
    quit_from_card
}

# end_race_by_keys: the same with the keyboard alone: Escape asks, Enter
# ends the race, Escape on the result card quits.
end_race_by_keys() {
    xdotool key Escape
    wait_asking end-asked "Escape"
    xdotool key Return
    quit_from_card
}

# wait_exit SECONDS: waits for the game to end; sets STATUS.
# shellcheck disable=SC2034  # read by the tests that source this file
wait_exit() {
    for _ in $(seq $(($1 * 10))); do
        if ! kill -0 "$GAME_PID" 2> /dev/null; then
            STATUS=0
            wait "$GAME_PID" || STATUS=$?
            GAME_PID=""
            return 0
        fi
        sleep 0.1
    done
    fail "the game did not end within $1 s"
}

# Clicks in the middle of the window.
click() {
    xdotool mousemove --window "$WID" 200 200 click 1
}

# Keyboard input goes to the game's window: the pointer over it and the
# focus on it, asked for until the window has it (for up to ten seconds),
# since keys sent before go elsewhere and a window manager may move the
# focus meanwhile.
focus_window() {
    xdotool mousemove --window "$WID" 200 200
    for _ in $(seq 100); do
        xdotool windowfocus "$WID" 2> /dev/null || true
        [ "$(xdotool getwindowfocus 2> /dev/null || true)" = "$WID" ] && return 0
        sleep 0.1
    done
    fail "the game's window did not take the focus"
}
