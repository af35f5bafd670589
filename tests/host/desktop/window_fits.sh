#!/usr/bin/env bash
# The window fits and is known for what it is: --scale 10 on a 1280 x 1024
# screen opens at the largest scale that fits (x4), with one line on
# standard error; the window's class is the desktop entry's id, which the
# entry names as its StartupWMClass; the window offers its icon at 64 and
# 256 pixels.
#
# window_fits.sh KELVARIN KELVARIN_REPLAY OUT_DIR DESKTOP_ENTRY
GAME="$1"
REPLAY="$2"
OUT="$3"
ENTRY="$4"
source "$(dirname "$0")/x_session.sh"
require_tools xprop

expected_title "$REPLAY"
start_x 1280x1024
start_title "$GAME" SDL_AUDIODRIVER=dummy -- --scale 10
window_size
[ "${WIN_W}x$WIN_H" = 1280x960 ] || fail "--scale 10 opened a ${WIN_W}x$WIN_H window on a 1280x1024 screen"
[ "$(grep -c 'scale 10 does not fit the desktop' "$OUT/game.log")" = 1 ] ||
    fail "the lowered scale was not said once: $(cat "$OUT/game.log")"
[ "$(wc -l < "$OUT/game.log")" = 1 ] || fail "more than one line on standard error: $(cat "$OUT/game.log")"

id="$(sed -n 's/^StartupWMClass=//p' "$ENTRY")"
[ "$id" = "$(basename "$ENTRY" .desktop)" ] || fail "the desktop entry's StartupWMClass is '$id', not its id"
class="$(xprop -id "$WID" WM_CLASS)"
[ "$class" = "WM_CLASS(STRING) = \"$id\", \"$id\"" ] || fail "the window's class is not $id: $class"

icons="$(xprop -len 1000000 -id "$WID" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | tr '\n' ' ')"
[ "$icons" = "Icon (64 x 64) Icon (256 x 256) " ] || fail "the window's icons are: $icons"

xdotool key Escape
wait_exit 10
[ "$STATUS" = 0 ] || fail "the game ended with status $STATUS"
! grep -qs '^scale' "$OUT/config/kelvarin/settings.ini" || fail "the lowered scale was remembered"
echo "PASS: --scale 10 lowered to x4 on 1280x1024; class $id as the desktop entry says; icons at 64 and 256"
