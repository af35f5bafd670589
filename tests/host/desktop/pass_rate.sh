#!/usr/bin/env bash
# The desktop keeps the game's pace: over ten seconds of racing (the car
# accelerating, rivals and scenery in view) the passes start on the design
# schedule, one every 33 ms. The game reports its own pace
# (KELVARIN_PASS_STATS) when its window closes.
#
# Judged is the median interval between the passes' starts, 32.5 to 33.5 ms:
# each pass starts 33 ms after the one before unless that one ran late, so
# passes a loaded machine holds up lengthen a few intervals but leave the
# median where it is, while a host that loses the pace moves it (sleeping 33
# ms after each pass's work instead of to the schedule gives 37 ms here; a
# sleep that is too short, or none, less than 33). The rate, 25 to 31.5
# passes a second (30.3 on the schedule), leaves the machine room to hold
# the game up for a sixth of the time, and still fails a host whose passes
# overrun that often.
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
median="$(sed -E 's/.*interval p50 ([0-9]+\.[0-9]+) ms.*/\1/' <<< "$line")"
awk -v m="$median" 'BEGIN { exit !(m >= 32.5 && m <= 33.5) }' || fail "a median interval of $median ms, not 32.5 to 33.5"
awk -v r="$rate" 'BEGIN { exit !(r >= 25 && r <= 31.5) }' || fail "$rate passes a second, not 25 to 31.5"
echo "PASS: passes every $median ms (the median), $rate a second"
