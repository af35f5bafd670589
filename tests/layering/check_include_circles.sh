#!/usr/bin/env bash
# check_include_circles.sh SOURCE_DIR FOLDER...: fails, naming the pieces,
# when pieces of the given folders include each other in a circle. A piece
# is a header with its source (video/display.h and video/display.cpp); it
# needs another piece when either of its files includes that one's header.
# A circle is a piece that, through others, needs itself.
set -uo pipefail
root="${1:?usage: check_include_circles.sh SOURCE_DIR FOLDER...}"
shift
cd "$root" || exit 2

# "piece needed" pairs between pieces of the folders, one a line.
pairs() {
    local file piece header
    while IFS=: read -r file header; do
        piece="${file%.*}"
        for folder in "$@"; do
            if [[ "$header" == "${folder%/}/"* && -f "$header" && "${header%.h}" != "$piece" ]]; then
                echo "$piece ${header%.h}"
            fi
        done
    done < <(grep -rHE --include='*.h' --include='*.cpp' '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$@" |
             sed -E 's/^([^:]+):[^"]*"([^"]+)".*$/\1:\2/')
}

if ! loop="$(pairs "$@" | tsort 2>&1 > /dev/null)"; then
    echo "pieces that include each other in a circle:"
    echo "$loop" | sed -n 's/^tsort: \([^-].*\)$/  \1/p'
    exit 1
fi
exit 0
