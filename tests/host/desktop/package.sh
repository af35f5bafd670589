#!/usr/bin/env bash
# The Debian package: made by CPack from the build, unpacked into a private
# root, its contents checked (the board among them where it is built, which
# must run), and the installed game started under Xvfb, showing its title,
# and ended with Escape (exit status 0).
#
# package.sh CPACK CPACK_CONFIG VERSION KELVARIN_REPLAY OUT_DIR BOARD_BUILT(1|0)
CPACK="$1"
CONFIG="$2"
VERSION="$3"
REPLAY="$4"
OUT="$5"
BOARD="$6"
source "$(dirname "$0")/x_session.sh"
for tool in dpkg-deb dpkg-shlibdeps desktop-file-validate groff identify; do
    command -v "$tool" > /dev/null || fail "$tool is missing (scripts/install-deps --test installs it)"
done

rm -rf "$OUT/deb" "$OUT/root"
"$CPACK" -G DEB --config "$CONFIG" -B "$OUT/deb" > "$OUT/cpack.log" 2>&1 || fail "cpack failed: $(cat "$OUT/cpack.log")"
deb="$OUT/deb/kelvarin_${VERSION}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || fail "no $(basename "$deb") (made: $(ls "$OUT/deb"))"

dpkg-deb -f "$deb" Package Version Section Depends > "$OUT/control.txt"
cat "$OUT/control.txt"
grep -qx 'Package: kelvarin' "$OUT/control.txt" || fail "wrong package name"
grep -qx 'Section: games' "$OUT/control.txt" || fail "not in the games section"
dependencies=(libsdl2-2.0-0 libopenmpt0)
manuals=(man6/kelvarin.6.gz)
if [ "$BOARD" = 1 ]; then
    dependencies+=(libsqlite3-0 libpq5)
    manuals+=(man6/kelvarin-board.6.gz)
fi
for dependency in "${dependencies[@]}"; do
    grep -q "^Depends:.*\b$dependency\b" "$OUT/control.txt" || fail "does not depend on $dependency"
done

dpkg-deb -x "$deb" "$OUT/root"
root="$OUT/root/usr"
[ -x "$root/games/kelvarin" ] || fail "no /usr/games/kelvarin"
desktop-file-validate "$root/share/applications/io.github.kelvarin.Kelvarin.desktop" || fail "the desktop entry is not valid"
for size in 48 64 128 256; do
    icon="$root/share/icons/hicolor/${size}x${size}/apps/kelvarin.png"
    [ -f "$icon" ] || fail "no ${size}x${size} icon"
    [ "$(identify -format %wx%h "$icon")" = "${size}x${size}" ] || fail "the ${size}x${size} icon has the wrong size"
done
for manual in "${manuals[@]}"; do
    [ -f "$root/share/man/$manual" ] || fail "no manual page $manual"
    warnings="$(zcat "$root/share/man/$manual" | groff -man -Tutf8 -ww -z 2>&1)"
    [ -z "$warnings" ] || fail "the manual page $manual has faults: $warnings"
done
zcat "$root/share/man/man6/kelvarin.6.gz" | grep -q "^\.SH CONTROLS" || fail "the manual page lists no controls"
if [ "$BOARD" = 1 ]; then
    "$root/games/kelvarin-board" --version > /dev/null || fail "the installed kelvarin-board does not run"
    [ -f "$root/share/kelvarin/board/index.html" ] || fail "no board page in /usr/share/kelvarin/board"
fi

expected_title "$REPLAY"
start_x
start_game "$root/games/kelvarin" SDL_AUDIODRIVER=dummy
wait_window
wait_for_picture installed-title "$OUT/expected/title.png"
focus_window
xdotool key Escape
wait_exit 10
[ "$STATUS" = 0 ] || fail "the installed game ended with status $STATUS"
echo "PASS: $(basename "$deb") installs and its game starts and quits with 0"
