#!/usr/bin/env bash
# scripts/install-deps while another package manager holds the dpkg lock:
# stand-ins for dpkg-query, apt-get and sudo, first on PATH, report every
# package missing and refuse the first two apt-get calls with apt's own lock
# message. The script has to wait, say so, and then install.
#
# install_deps_lock.sh SOURCE_DIR OUT_DIR
set -u
SOURCE="$1"
OUT="$2"
fail() {
    echo "FAIL: $*" >&2
    [ -f "$OUT/output.txt" ] && sed 's/^/  | /' "$OUT/output.txt" >&2
    exit 1
}
rm -rf "$OUT"
mkdir -p "$OUT/bin"
cat > "$OUT/bin/dpkg-query" <<'FAKE'
#!/bin/sh
exit 1
FAKE
cat > "$OUT/bin/apt-get" <<FAKE
#!/bin/sh
echo "\$*" >> "$OUT/calls.txt"
refused=\$(cat "$OUT/refused" 2>/dev/null || echo 0)
if [ "\$refused" -lt 2 ]; then
    echo \$((refused + 1)) > "$OUT/refused"
    echo "E: Could not get lock /var/lib/dpkg/lock-frontend. It is held by process 4242 (apt-get)" >&2
    echo "E: Unable to acquire the dpkg frontend lock (/var/lib/dpkg/lock-frontend), is another process using it?" >&2
    exit 100
fi
FAKE
cat > "$OUT/bin/sudo" <<'FAKE'
#!/bin/sh
exec "$@"
FAKE
chmod +x "$OUT/bin/"*

PATH="$OUT/bin:$PATH" bash "$SOURCE/scripts/install-deps" --test > "$OUT/output.txt" 2>&1
status=$?
[ "$status" = 0 ] || fail "install-deps ended with $status"
[ "$(grep -c 'holds the lock; waiting' "$OUT/output.txt")" = 2 ] || fail "it did not say twice that it waits"
[ "$(sed -n 3p "$OUT/calls.txt")" = "update" ] || fail "apt-get update was not tried again: $(cat "$OUT/calls.txt")"
grep -qE '^install -y --no-install-recommends .* lintian appstream( |$)' "$OUT/calls.txt" ||
    fail "apt-get install did not follow: $(cat "$OUT/calls.txt")"
[ "$(wc -l < "$OUT/calls.txt")" = 4 ] || fail "apt-get was called other than 2 x refused, update, install"
echo "PASS: install-deps waited for the lock twice, then updated and installed"
