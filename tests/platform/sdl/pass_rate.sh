#!/usr/bin/env bash
# The desktop keeps the game's pace: over ten seconds of racing (the car
# accelerating, rivals and scenery in view) the passes come at 29 to 31.5 a
# second (the design rate is one every 33 ms, 30.3 a second). The game
# reports its own pace (KELVARIN_PASS_STATS) when its window closes.
#
# pass_rate.sh KELVARIN KELVARIN_REPLAY OUT_DIR
GAME="$1"
REPLAY="$2"
OUT="$3"
source "$(dirname "$0")/x_session.sh"

expected_title "$REPLAY"
start_x
start_race "$GAME" SDL_AUDIODRIVER=dummy KELVARIN_PASS_STATS=1
focus_window
xdotool keydown Up
sleep 10.5
xdotool keyup Up
end_race
wait_exit 10
[ "$STATUS" = 0 ] || fail "the game ended with status $STATUS"

line="$(grep 'passes a second' "$OUT/game.log" || true)"
[ -n "$line" ] || fail "the game did not report its pace"
echo "$line"
rate="$(sed -E 's/.*: ([0-9]+\.[0-9]+) passes a second.*/\1/' <<< "$line")"
awk -v r="$rate" 'BEGIN { exit !(r >= 29 && r <= 31.5) }' || fail "$rate passes a second, not 29 to 31.5"
echo "PASS: $rate passes a second"
