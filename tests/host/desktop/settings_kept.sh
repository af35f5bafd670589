#!/usr/bin/env bash
# Settings are kept the moment they change: a volume change reaches the
# settings file within a second while the game runs on; a change followed
# at once by SIGHUP, SIGTERM or SIGINT is written before the signal ends
# the game (as it would have: the status says the signal). Two games at
# once keep each other's changes.
#
# settings_kept.sh KELVARIN KELVARIN_REPLAY OUT_DIR
GAME="$1"
REPLAY="$2"
OUT="$3"
source "$(dirname "$0")/x_session.sh"
settings="$OUT/config/kelvarin/settings.ini"

expected_title "$REPLAY"
start_x
start_title "$GAME" SDL_AUDIODRIVER=dummy
xdotool key minus
written=no
for _ in $(seq 10); do
    if grep -qsx 'volume = 90' "$settings"; then
        written=yes
        break
    fi
    sleep 0.1
done
[ "$written" = yes ] || fail "a second after the volume changed, the settings file says: $(cat "$settings" 2> /dev/null)"
kill -0 "$GAME_PID" 2> /dev/null || fail "the game ended"
xdotool key Escape
wait_exit 10

volume=90
for signal in HUP TERM INT; do
    start_title "$GAME" SDL_AUDIODRIVER=dummy
    xdotool key minus
    volume=$((volume - 10))
    # Long enough for the key to arrive, well before the change's own save.
    sleep 0.1
    kill -s "$signal" "$GAME_PID"
    wait_exit 10
    [ "$STATUS" = $((128 + $(kill -l "$signal"))) ] || fail "SIG$signal: the game ended with status $STATUS"
    grep -qx "volume = $volume" "$settings" || fail "SIG$signal: the change was lost: $(cat "$settings")"
done

# wait_settings LINE...: the settings file holds every line, within a second
# and a half (a change is written half a second after it is seen).
wait_settings() {
    local line missing
    for _ in $(seq 15); do
        missing=no
        for line in "$@"; do grep -qsx "$line" "$settings" || missing=yes; done
        [ "$missing" = no ] && return 0
        sleep 0.1
    done
    fail "the settings file does not say $*: $(cat "$settings" 2> /dev/null)"
}

# game_window PID: the window of that game, in WID.
game_window() {
    for _ in $(seq 100); do
        WID="$(xdotool search --all --onlyvisible --pid "$1" --name '^Kelvarin$' 2> /dev/null | head -n 1 || true)"
        [ -n "$WID" ] && return 0
        sleep 0.1
    done
    fail "game $1 has no window"
}

# Two games at once, both started with the same file: one lowers the
# volume, then the other mutes; the file keeps both changes, also after
# both have quit.
start_title "$GAME" SDL_AUDIODRIVER=dummy
first=$GAME_PID
start_title "$GAME" SDL_AUDIODRIVER=dummy
second=$GAME_PID
game_window "$first"
first_window=$WID
game_window "$second"
second_window=$WID
WID=$first_window
focus_window
xdotool key minus
volume=$((volume - 10))
wait_settings "volume = $volume" "mute = 0"
WID=$second_window
focus_window
xdotool key m
wait_settings "volume = $volume" "mute = 1"
for game in "$first:$first_window" "$second:$second_window"; do
    GAME_PID=${game%%:*}
    WID=${game#*:}
    focus_window
    xdotool key Escape
    wait_exit 10
    [ "$STATUS" = 0 ] || fail "a game of the two ended with status $STATUS"
done
wait_settings "volume = $volume" "mute = 1"
[ "$(grep -c '^volume' "$settings")" = 1 ] || fail "the volume is said twice: $(cat "$settings")"
echo "PASS: a volume change written within a second, and before SIGHUP, SIGTERM and SIGINT end the game; two games at once keep both their changes"
