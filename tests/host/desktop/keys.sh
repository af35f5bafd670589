#!/usr/bin/env bash
# The keyboard alone plays: Enter starts the race, W, A and D drive beside
# the arrows, Escape and then Enter end the race, Escape on its result card
# quits. Keys set in the settings
# file drive instead; a key the file names twice or does not know is
# reported once and the default keys stand.
#
# keys.sh KELVARIN KELVARIN_REPLAY OUT_DIR
GAME="$1"
REPLAY="$2"
OUT="$3"
source "$(dirname "$0")/x_session.sh"
settings="$OUT/config/kelvarin/settings.ini"

# keyboard_race ACCELERATE LEFT RIGHT: a race started, driven and ended
# with keys only.
keyboard_race() {
    start_title "$GAME" SDL_AUDIODRIVER=dummy
    xdotool key Return
    wait_for_race
    drives "$@"
    end_race_by_keys
    wait_exit 10
    [ "$STATUS" = 0 ] || fail "the game ended with status $STATUS"
}

expected_title "$REPLAY"
start_x
keyboard_race w a d

mkdir -p "$(dirname "$settings")"
printf 'accelerate = Nope\nsteer_left = j\nsteer_right = L\naccelerate = I, Keypad8\n' > "$settings"
keyboard_race KP_8 j l
[ "$(grep -c "line 1: unknown key 'Nope'" "$OUT/game.log")" = 1 ] ||
    fail "the unknown key was not reported once: $(cat "$OUT/game.log")"

# D for steering left too: said once, and the defaults stand (A steers left).
printf 'steer_left = D\n' > "$settings"
keyboard_race Up a Right
[ "$(grep -c "key 'D' named for both steer_left and steer_right; the default keys stand" "$OUT/game.log")" = 1 ] ||
    fail "the key named twice was not reported once: $(cat "$OUT/game.log")"
echo "PASS: Enter, W, A, D and Escape, Enter play; keys set in the settings drive; bad ones reported once"
