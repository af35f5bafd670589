#!/usr/bin/env bash
# The real game in a real window (Xvfb): the title picture shown upright and
# magnified, a click starts the race, holding the accelerate key speeds the
# car up, the arrow keys steer, a second click asks whether to end the
# race and a third ends the game with exit status 0.
#
# play_in_window.sh KELVARIN KELVARIN_REPLAY OUT_DIR [AUDIO_DRIVER]
# With AUDIO_DRIVER (default "dummy") set to a driver that does not exist,
# or to "alsa" on a machine without a sound card, the game must say once
# that it has no sound device (and nothing else: none of ALSA's own lines)
# and play on silently.
GAME="$1"
REPLAY="$2"
OUT="$3"
AUDIO_DRIVER="${4:-dummy}"
source "$(dirname "$0")/x_session.sh"

# The frames the game draws, from the same program run headless: the title
# pass and the first race frame.
printf '33 -\n33 - tap\n' > "$OUT/start.script"
"$REPLAY" "$OUT/start.script" --frames-dir "$OUT/expected" --frames-every 1 > /dev/null ||
    fail "kelvarin-replay could not draw the expected frames"

start_x
start_game "$GAME" SDL_AUDIODRIVER="$AUDIO_DRIVER"
wait_window

window_size
scale=$((WIN_W / 320))
if [ "$scale" -lt 2 ] || [ "$WIN_W" -ne $((320 * scale)) ] || [ "$WIN_H" -ne $((240 * scale)) ]; then
    fail "the window is ${WIN_W}x${WIN_H}, not the frame at a whole scale of at least 2"
fi

# The title picture, upright, every magnified pixel sharp.
wait_for_picture title "$OUT/expected/title.png"

# The race is drawn within ten seconds of the click: the HUD panel as the
# game draws it (the numbers masked, the clock may have moved on), the road's
# greys and the verge's greens below.
click
mask=(-fill black -draw "rectangle 50,5 110,25" -draw "rectangle 170,5 210,25" -draw "rectangle 205,30 260,50")
convert "$OUT/expected/frame-000001.png" "${mask[@]}" "$OUT/expected-hud.png"
for _ in $(seq 50); do
    sleep 0.2
    capture race-start
    frame_of race-start
    convert "$OUT/race-start-frame.png" "${mask[@]}" "$OUT/race-start-hud.png"
    hudDifferent="$(differing_pixels "$OUT/race-start-hud.png" "$OUT/expected-hud.png" 320x62+0+0)"
    [ "$hudDifferent" = 0 ] && break
done
[ "$hudDifferent" = 0 ] || fail "the HUD panel is not drawn ($hudDifferent pixels differ; see $OUT/race-start-frame.png)"

check_road() {
    local road verge
    road="$(pixels_of_colour "$OUT/$1-frame.png" 320x55+0+172 0x528A 0x630C 0xC638)"
    verge="$(pixels_of_colour "$OUT/$1-frame.png" 320x55+0+172 0x19E0 0x2A82)"
    [ "$road" -ge 1500 ] || fail "$1: only $road road-coloured pixels in rows 172 to 226"
    [ "$verge" -ge 500 ] || fail "$1: only $verge verge-coloured pixels in rows 172 to 226"
}
check_road race-start

focus_window
drives Up Left Right
check_road drive-accelerating

end_race
wait_exit 10
[ "$STATUS" = 0 ] || fail "the game ended with status $STATUS"

! grep -q '^ALSA lib' "$OUT/game.log" || fail "the ALSA library's own lines reached standard error"
fallbacks="$(grep -c 'no sound device' "$OUT/game.log" || true)"
if [ "$AUDIO_DRIVER" = dummy ]; then
    [ "$fallbacks" = 0 ] || fail "the dummy sound driver was not used"
else
    [ "$fallbacks" = 1 ] || fail "the missing sound device was reported $fallbacks times, not once"
fi
echo "PASS: title, race and exit in a ${WIN_W}x${WIN_H} window; captures in $OUT"
