#!/usr/bin/env bash
# with_postgres.sh COMMAND [ARGUMENT]...: runs COMMAND against a PostgreSQL
# server of its own, made for it and gone after it. The server's cluster is
# made by initdb in a new temporary folder (a unique name, so that runs at
# the same time never share one), and it listens on a Unix socket in that
# folder only, never on TCP. PostgreSQL refuses to run as root: run by
# root, the server runs as `nobody`, whose the folder is made; otherwise as
# the caller. COMMAND runs with KELVARIN_BOARD_POSTGRES set to the URL of
# the database made for it; the server is stopped and the folder removed
# when COMMAND ends, fails or is stopped by a signal. Exits with COMMAND's
# status, or 77 (saying why) when PostgreSQL is not installed.
# Debian's package is `postgresql`; $KELVARIN_POSTGRES_BIN names another
# folder of its programs.
set -uo pipefail
[ "$#" -gt 0 ] || {
    echo "usage: with_postgres.sh COMMAND [ARGUMENT]..." >&2
    exit 2
}

bin="${KELVARIN_POSTGRES_BIN:-}"
if [ -z "$bin" ]; then
    for candidate in /usr/lib/postgresql/*/bin; do
        [ -x "$candidate/initdb" ] && bin="$candidate"
    done
fi
if [ -z "$bin" ] || [ ! -x "$bin/initdb" ] || [ ! -x "$bin/pg_ctl" ]; then
    echo "SKIP: PostgreSQL is not installed (Debian's package postgresql: scripts/install-deps --test)"
    exit 77
fi

# A socket's path is at most 107 bytes: the folder is made where the path
# stays short.
base="${TMPDIR:-/tmp}"
[ "${#base}" -le 60 ] || base=/tmp
folder="$(mktemp -d "$base/kelvarin-pg.XXXXXX")" || exit 1
if [ "$(id -u)" -eq 0 ]; then
    user=nobody
    chown "$user:$(id -gn "$user")" "$folder" || exit 1
    as_owner() { setpriv --reuid="$user" --regid="$(id -g "$user")" --clear-groups -- "$@"; }
else
    user="$(id -un)"
    as_owner() { "$@"; }
fi

command_pid=""
# Called by the trap.
# shellcheck disable=SC2317
cleanup() {
    [ -n "$command_pid" ] && kill "$command_pid" 2> /dev/null
    if [ -f "$folder/data/postmaster.pid" ]; then
        (cd "$folder" && as_owner "$bin/pg_ctl" -D "$folder/data" -m immediate -w stop > /dev/null 2>&1)
    fi
    rm -rf "$folder"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# Run from the folder: the server's user may not be allowed into the
# caller's working folder.
started() {
    cd "$folder" &&
        as_owner "$bin/initdb" -D "$folder/data" -U "$user" --auth=trust --locale=C -E UTF8 --no-sync \
            > "$folder/initdb.log" 2>&1 &&
        as_owner "$bin/pg_ctl" -D "$folder/data" -l "$folder/server.log" -w -t 300 \
            -o "-c listen_addresses='' -k $folder" start > /dev/null &&
        as_owner "$bin/createdb" -h "$folder" -U "$user" kelvarin_board
}
if ! (started); then
    echo "with_postgres.sh: the PostgreSQL server could not be made or started:" >&2
    cat "$folder/initdb.log" "$folder/server.log" >&2 2> /dev/null
    exit 1
fi

export KELVARIN_BOARD_POSTGRES="postgresql:///kelvarin_board?host=$folder&user=$user"
# In the background, so that a signal stops it and is not held until it ends.
"$@" &
command_pid=$!
wait "$command_pid"
status=$?
command_pid=""
exit "$status"
