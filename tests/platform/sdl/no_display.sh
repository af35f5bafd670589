#!/usr/bin/env bash
# With no display to open a window on, the game says so on standard error
# and exits with a non-zero status (the start-up failure's 255), not a crash
# and not a game running where nobody can see it. The error box's text has
# the host's reason on a line below the game's own.
#
# no_display.sh KELVARIN OUT_DIR
set -euo pipefail
GAME="$1"
OUT="$2"
mkdir -p "$OUT"
status=0
env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy XDG_CONFIG_HOME="$OUT/config" timeout 20 "$GAME" > "$OUT/game.log" 2>&1 ||
    status=$?
cat "$OUT/game.log"
[ "$status" = 255 ] || { echo "FAIL: exit status $status, not 255" >&2; exit 1; }
grep -q 'cannot open a window' "$OUT/game.log" || { echo "FAIL: no word about the window" >&2; exit 1; }
grep -q 'during game creation' "$OUT/game.log" || { echo "FAIL: no start-up error text" >&2; exit 1; }
grep -A 3 'during game creation' "$OUT/game.log" | tail -n +2 | grep -q '^(cannot open a window' ||
    { echo "FAIL: the reason is not on a line below the error text" >&2; exit 1; }
echo "PASS: no display: a clear message and exit status 255"
