#!/usr/bin/env bash
# The game built for Windows, started once under wine on a private X server:
# its window shows the title as kelvarin-replay draws it, pixel for pixel;
# a short race, started with Enter and ended by the keys, is kept as
# %LOCALAPPDATA%\kelvarin\last-race.txt, and the Linux kelvarin-replay
# plays that recording to the live run's trace, line for line (frame CRCs
# included). The trace's name is in Cyrillic letters, which the ANSI code
# page cannot hold: the game reads its arguments in UTF-8. The window opens
# at --scale 2: its captures title.png and driving.png are the size of the
# README's screenshots.
#
# windows_race.sh KELVARIN.EXE KELVARIN_REPLAY OUT_DIR WINE_COMMAND...
#   KELVARIN_REPLAY is the Linux build's; WINE_COMMAND how the Windows
#   build runs its programs (env NAME=VALUE... wine).
GAME="$1"
REPLAY="$2"
OUT="$3"
shift 3
source "$(dirname "$0")/x_session.sh"

source "$(dirname "$0")/wine_command.sh"
use_wine_command "$@"
# A wine prefix of the test's own (made by its first run, kept for the
# next): wine's desktop process, which every window of a prefix goes
# through, starts on the display of the first program that needs it, and
# the build's own prefix runs other programs without one.
export WINEPREFIX="$OUT/wine"
# The folders the game keeps its files in, inside the prefix; wine sets
# APPDATA and LOCALAPPDATA itself, from the prefix's profile.
profile="$WINEPREFIX/drive_c/users/$(id -un)/AppData"
rm -rf "$profile/Roaming/kelvarin" "$profile/Local/kelvarin"
trace="$OUT/$(printf 'трасса').jsonl"
rm -f "$trace"

expected_title "$REPLAY"
start_x
start_title "$WINE" SDL_AUDIODRIVER=dummy -- "$GAME" --scale 2 --trace "$trace"
window_size
[ "${WIN_W}x$WIN_H" = 640x480 ] || fail "--scale 2 opened a ${WIN_W}x$WIN_H window"
xdotool key Return
wait_for_race
xdotool keydown Up
sleep 3
xdotool keyup Up
capture driving
end_race_by_keys
wait_exit 20
[ "$STATUS" = 0 ] || fail "the game ended with status $STATUS"

recording="$profile/Local/kelvarin/last-race.txt"
[ -f "$recording" ] || fail "no last-race.txt in %LOCALAPPDATA%\\kelvarin\\ (there: $(find "$profile/Local" -maxdepth 2 | head))"
[ -s "$trace" ] || fail "no live trace by its name (there: $(find "$OUT" -maxdepth 1 -name '*.jsonl'))"
"$REPLAY" "$recording" --trace "$OUT/replay.jsonl" > "$OUT/replay.log" 2>&1 || fail "kelvarin-replay: $(cat "$OUT/replay.log")"
cmp "$trace" "$OUT/replay.jsonl" || fail "the live trace differs from the replay of its recording"
echo "PASS: the title as kelvarin-replay draws it; a race of $(wc -l < "$trace") trace lines kept in" \
    "LOCALAPPDATA and replayed on Linux to the same trace"
