#!/usr/bin/env bash
# The command line and the remembered settings: --help, --version, an
# unknown option (status 2); --scale, --fullscreen and --windowed over the
# settings file; full screen remembered from one run to the next; a settings
# file with bad lines, or one that cannot be read, is reported and the game
# plays on with what it could use.
#
# options.sh KELVARIN KELVARIN_REPLAY OUT_DIR VERSION
GAME="$1"
OUT="$3"
VERSION="$4"
source "$(dirname "$0")/x_session.sh"
require_tools openbox wmctrl
settings="$OUT/config/kelvarin/settings.ini"

# run_plain EXPECTED_STATUS ARGUMENTS...: the game without a display.
run_plain() {
    local expected="$1" status=0
    shift
    env -u DISPLAY XDG_CONFIG_HOME="$OUT/config" timeout 20 "$GAME" "$@" > "$OUT/plain.out" 2> "$OUT/plain.err" ||
        status=$?
    [ "$status" = "$expected" ] || fail "kelvarin $*: status $status, not $expected: $(cat "$OUT/plain.err")"
}

run_plain 0 --help
grep -q '^Usage: kelvarin' "$OUT/plain.out" || fail "--help shows no usage"
grep -q 'pause' "$OUT/plain.out" || fail "--help does not list the controls"
run_plain 0 --version
[ "$(cat "$OUT/plain.out")" = "kelvarin $VERSION" ] || fail "--version says: $(cat "$OUT/plain.out")"
for bad in --bogus "--scale" "--scale 0" "--scale 11" "--scale=x" "-f"; do
    # shellcheck disable=SC2086
    run_plain 2 $bad
    grep -q 'kelvarin --help' "$OUT/plain.err" || fail "kelvarin $bad: no pointer to --help"
done
grep -q "unknown option '-f'" "$OUT/plain.err" || fail "the unknown option is not named"

start_x 1400x1100
start_window_manager

# run_window EXPECTED_SIZE ARGUMENTS...: starts the game, checks the window
# size and ends the game with Escape.
run_window() {
    local expected="$1"
    shift
    start_game "$GAME" SDL_AUDIODRIVER=dummy -- "$@"
    wait_window
    for _ in $(seq 100); do
        window_size
        [ "${WIN_W}x$WIN_H" = "$expected" ] && break
        sleep 0.1
    done
    [ "${WIN_W}x$WIN_H" = "$expected" ] || fail "kelvarin $*: the window is ${WIN_W}x$WIN_H, not $expected"
    focus_window
    xdotool key Escape
    wait_exit 10
    [ "$STATUS" = 0 ] || fail "kelvarin $*: status $STATUS"
}

rm -rf "$OUT/config"
run_window 640x480 --scale 2
[ ! -e "$settings" ] || fail "a setting given on the command line was remembered"

# Bad lines are reported, once each, and the good ones used.
mkdir -p "$(dirname "$settings")"
printf 'scale = 3\nvolume = loud\nthis is not a setting\nmute = 1\n' > "$settings"
run_window 960x720
grep -q 'line 2: volume must be' "$OUT/game.log" || fail "the bad volume was not reported: $(cat "$OUT/game.log")"
grep -q 'line 3: not a "key = value" line' "$OUT/game.log" || fail "the bad line was not reported"
[ "$(grep -c 'line 2' "$OUT/game.log")" = 1 ] || fail "the bad volume was reported more than once"
run_window 1280x960 --scale 4

# Full screen: from the command line, remembered after F11, and --windowed
# over the remembered one.
run_window 1400x1100 --fullscreen
start_game "$GAME" SDL_AUDIODRIVER=dummy
wait_window
focus_window
xdotool key F11
for _ in $(seq 100); do
    window_size
    [ "${WIN_W}x$WIN_H" = 1400x1100 ] && break
    sleep 0.1
done
xdotool key Escape
wait_exit 10
grep -qx 'fullscreen = 1' "$settings" || fail "full screen was not remembered: $(cat "$settings")"
grep -qx 'mute = 1' "$settings" || fail "the remembered mute was lost: $(cat "$settings")"
run_window 1400x1100
run_window 960x720 --windowed

# A settings file that cannot be read: said so, and the game plays.
rm -f "$settings"
mkdir "$settings"
run_window 1280x960
grep -q 'settings are the defaults' "$OUT/game.log" || fail "the unreadable settings were not reported"
echo "PASS: options, settings remembered and read tolerantly"
