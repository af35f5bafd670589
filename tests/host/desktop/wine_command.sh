# shellcheck shell=bash
# Shared by the Windows tests (sourced, once `fail` is defined): the command
# the Windows build runs its programs with (env NAME=VALUE... wine), given as
# the caller's last arguments: its variables are exported for every wine
# run (the prefix, no debug output) and the program is $WINE.
#
#   use_wine_command WORD...
use_wine_command() {
    local word
    WINE=""
    for word in "$@"; do
        case "$word" in
            env) ;;
            *=*) export "${word?}" ;;
            *) WINE="$word" ;;
        esac
    done
    if [ -z "$WINE" ] || [ -z "${WINEPREFIX:-}" ]; then fail "no wine command with its prefix given: $*"; fi
}
