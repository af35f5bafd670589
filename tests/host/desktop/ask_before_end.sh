#!/usr/bin/env bash
# Nothing ends a race by accident, and every race ends with its result:
# Enter on the title starts the race; in the race a click, or Escape, holds
# it (the picture stands still, the game runs on) and asks whether to end
# it; Escape goes on; the same click again ends it and the result card
# shows, the records kept in records.ini; Enter on the card races again
# from the title in the same window, which now shows the records (the first
# title has none to show) beside the host's keys, and Escape on the next
# card quits with exit status 0.
#
# ask_before_end.sh KELVARIN KELVARIN_REPLAY OUT_DIR
GAME="$1"
REPLAY="$2"
OUT="$3"
source "$(dirname "$0")/x_session.sh"

# held NAME WHAT: the question over the picture, which stands still for a
# second and a half, and the game running all the while.
held() {
    wait_asking "$1" "$2"
    sleep 1.5
    capture "$1-later"
    local still
    still="$(differing_pixels "$OUT/$1.png" "$OUT/$1-later.png")"
    [ "$still" = 0 ] || fail "$2: asking, the picture changed ($still pixels; see $OUT/$1-later.png)"
    kill -0 "$GAME_PID" 2> /dev/null || fail "$2 ended the game"
}

# title_boxes NAME: how many frame pixels of capture NAME are the title's
# boxes: the records' under the picture's name, the keys' over its start
# button (host/common/overlay_layout.h, OverlayPlace::Title and TitleFoot).
title_boxes() {
    RECORDS_BOX="$(overlay_pixels "$1" 320x30+0+70)"
    KEYS_BOX="$(overlay_pixels "$1" 320x14+0+189)"
}

expected_title "$REPLAY"
start_x
start_title "$GAME" SDL_AUDIODRIVER=dummy
title_boxes title
[ "$RECORDS_BOX" = 0 ] || fail "the first title shows records ($RECORDS_BOX pixels; see $OUT/title.png)"
[ "$KEYS_BOX" -gt 1000 ] || fail "the title does not name the host's keys ($KEYS_BOX pixels; see $OUT/title.png)"
xdotool key Return
wait_for_race
xdotool keydown Up
sleep 1
xdotool keyup Up

click
held asking "a click in the race"
xdotool key Escape
wait_resumed going-on "Escape, asked"

xdotool key Escape
held asking-escape "Escape in the race"
click
wait_card result-card "no result card after the race"
kill -0 "$GAME_PID" 2> /dev/null || fail "the game ended without its result card"
records="$OUT/state/kelvarin/records.ini"
grep -qx 'best_position = [0-9]*' "$records" || fail "no records kept: $(cat "$records" 2> /dev/null)"
first="$WID"

xdotool key Return
wait_for_picture title-again "$OUT/expected/title.png"
wait_window
[ "$WID" = "$first" ] || fail "the new race opened another window"
title_boxes title-again
[ "$RECORDS_BOX" -gt 2000 ] || fail "the title after a race shows no records ($RECORDS_BOX pixels; see $OUT/title-again.png)"
[ "$KEYS_BOX" -gt 1000 ] || fail "the title again does not name the host's keys (see $OUT/title-again.png)"
xdotool key Return
wait_for_race
end_race
wait_exit 10
[ "$STATUS" = 0 ] || fail "the game ended with status $STATUS"
echo "PASS: Enter started the race; a click and Escape asked, Escape went on, the second click showed the result"
echo "PASS: the records kept and shown on the next title; Enter on the card raced again in the same window; Escape on the card quit"
