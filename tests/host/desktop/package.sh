#!/usr/bin/env bash
# The Debian package: made by CPack from the build, unpacked into a private
# root, its contents checked, and the installed game started under Xvfb,
# showing its title, and ended with Escape (exit status 0).
#
# package.sh CPACK CPACK_CONFIG VERSION KELVARIN_REPLAY OUT_DIR
CPACK="$1"
CONFIG="$2"
VERSION="$3"
REPLAY="$4"
OUT="$5"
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
for dependency in libsdl2-2.0-0 libopenmpt0; do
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
manual="$root/share/man/man6/kelvarin.6.gz"
[ -f "$manual" ] || fail "no manual page"
warnings="$(zcat "$manual" | groff -man -Tutf8 -ww -z 2>&1)"
[ -z "$warnings" ] || fail "the manual page has faults: $warnings"
zcat "$manual" | grep -q "^\.SH CONTROLS" || fail "the manual page lists no controls"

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
