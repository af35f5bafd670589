#!/usr/bin/env bash
# On a screen of 240 x 320, too small for a window of one whole frame, the
# game opens full screen and shows the picture as the handheld did: turned
# a quarter turn (its top at the left), one screen pixel a frame pixel,
# nothing cropped; a click there is a tap on the pixel beneath (it starts
# the race), and the full screen is not remembered.
#
# small_screen.sh KELVARIN KELVARIN_REPLAY OUT_DIR
GAME="$1"
REPLAY="$2"
OUT="$3"
source "$(dirname "$0")/x_session.sh"

# upright NAME: capture NAME turned back upright, as capture NAME-upright.
upright() {
    convert "$OUT/$1.png" -rotate 90 "$OUT/$1-upright.png"
}

expected_title "$REPLAY"
start_x 240x320
start_window_manager
start_game "$GAME" SDL_AUDIODRIVER=dummy
wait_window
different=unknown
for _ in $(seq 50); do
    capture small
    upright small
    different="$(shows_picture small-upright "$OUT/expected/title.png")"
    if [ "$different" = 0 ]; then break; fi
    sleep 0.2
done
[ "$different" = 0 ] ||
    fail "the screen does not show the title turned, one pixel a pixel ($different pixels differ; see $OUT/small.png)"
[ "$(identify -format %wx%h "$OUT/small.png")" = 240x320 ] || fail "the window is not the whole screen (see $OUT/small.png)"
focus_window
click
wait_for_race_turned() {
    for _ in $(seq 50); do
        capture race
        upright race
        if awk -v n="$(shows_picture race-upright "$OUT/expected/title.png")" 'BEGIN { exit !(n > 1000) }'; then
            return 0
        fi
        sleep 0.2
    done
    fail "a click did not start the race (see $OUT/race.png)"
}
wait_for_race_turned
kill -TERM "$GAME_PID"
wait_exit 10
! grep -qs '^fullscreen = 1' "$OUT/config/kelvarin/settings.ini" || fail "the full screen was remembered"
echo "PASS: on 240 x 320 the picture is turned, one pixel a pixel, and a click starts the race"
