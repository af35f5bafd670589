#!/usr/bin/env bash
# The Debian package as Debian's own checker sees it: CPack makes it from the
# build, lintian may report nothing at the error or warning level (its
# informational tags are shown), and the AppStream metadata it installs
# passes appstreamcli's strict validation.
#
# package_lint.sh CPACK CPACK_CONFIG VERSION OUT_DIR
set -u
CPACK="$1"
CONFIG="$2"
VERSION="$3"
OUT="$4"
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
for tool in lintian appstreamcli dpkg-deb; do
    command -v "$tool" > /dev/null || fail "$tool is missing (scripts/install-deps --test installs it)"
done

rm -rf "$OUT"
mkdir -p "$OUT"
"$CPACK" -G DEB --config "$CONFIG" -B "$OUT/deb" > "$OUT/cpack.log" 2>&1 || fail "cpack failed: $(cat "$OUT/cpack.log")"
deb="$OUT/deb/kelvarin_${VERSION}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || fail "no $(basename "$deb") (made: $(ls "$OUT/deb"))"

# lintian warns about running as root (CI runs as root); that line is no tag.
lintian --info --fail-on error,warning "$deb" > "$OUT/lintian.txt" 2>&1
status=$?
grep -v '^running with root privileges' "$OUT/lintian.txt"
[ "$status" = 0 ] || fail "lintian reports errors or warnings (exit $status)"

dpkg-deb -x "$deb" "$OUT/root"
metainfo="$OUT/root/usr/share/metainfo/io.github.kelvarin.Kelvarin.metainfo.xml"
[ -f "$metainfo" ] || fail "the package installs no AppStream metadata"
# The <developer> element came with AppStream 1.0; an older appstreamcli
# (Debian 12 has 0.16) knows it not and says so as an "unknown-tag" note,
# the only one it is let off.
if ! appstreamcli validate --no-net --strict "$metainfo" > "$OUT/appstream.txt" 2>&1; then
    cat "$OUT/appstream.txt"
    problems="$(grep -E '^[EWI]: ' "$OUT/appstream.txt" | grep -v ': unknown-tag developer$' || true)"
    if [ -n "$problems" ] || ! grep -q ': unknown-tag developer$' "$OUT/appstream.txt"; then
        fail "the AppStream metadata is not valid"
    fi
fi
grep -q '<developer id="io.github.kelvarin">' "$metainfo" || fail "the metadata names no developer by id"
grep -q "<launchable type=\"desktop-id\">io.github.kelvarin.Kelvarin.desktop</launchable>" "$metainfo" ||
    fail "the metadata does not name the desktop entry"
[ -f "$OUT/root/usr/share/applications/io.github.kelvarin.Kelvarin.desktop" ] ||
    fail "no desktop entry under the metadata's id"
echo "PASS: $(basename "$deb"): lintian reports no error or warning; AppStream metadata valid"
