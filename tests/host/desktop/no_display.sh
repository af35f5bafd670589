#!/usr/bin/env bash
# With no display to open a window on, the game says why and what to do on
# standard error and exits with the start-up failure's status 255, not a
# crash and not a game running where nobody can see it: with neither
# DISPLAY nor WAYLAND_DISPLAY set it says there is no display; with a
# display named where no server answers it says that display does not
# answer. The reason is given once, above the game's own error text, with
# no line of Xlib's or libwayland's and no error box.
#
# no_display.sh KELVARIN OUT_DIR
set -euo pipefail
GAME="$1"
OUT="$2"
mkdir -p "$OUT"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# run ENV...: the game started in that environment; its output in
# $OUT/game.log, its status in STATUS.
run() {
    STATUS=0
    env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR SDL_AUDIODRIVER=dummy \
        XDG_CONFIG_HOME="$OUT/config" "$@" timeout 20 "$GAME" > "$OUT/game.log" 2>&1 || STATUS=$?
    cat "$OUT/game.log"
    [ "$STATUS" = 255 ] || fail "exit status $STATUS, not 255"
}

# said_once WHAT: the reason is the first line, said once, the game's own
# error text below it, and nothing else.
said_once() {
    head -n 1 "$OUT/game.log" | grep -q "^kelvarin: cannot open a window: $1.*graphical session" ||
        fail "the first line does not say \"$1\" and what to do"
    [ "$(grep -c 'cannot open a window' "$OUT/game.log")" = 1 ] || fail "the reason is given more than once"
    [ "$(tail -n +2 "$OUT/game.log")" = "$(printf 'Kelvarin Error...\nAn error has been encountered\nduring game creation...')" ] ||
        fail "more than the game's own error text below the reason"
}

run
said_once "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)"

number=50
while [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ]; do number=$((number + 1)); done
run DISPLAY=":$number"
said_once "the display :$number does not answer"
echo "PASS: no display, and a display that does not answer: said once, what to do, exit status 255"
