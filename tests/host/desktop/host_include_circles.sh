#!/usr/bin/env bash
# host_include_circles.sh SOURCE_DIR WORK_DIR: the desktop and browser hosts'
# pieces include each other in no circle, and the check finds a circle of
# three pieces in a small tree made here.
set -uo pipefail
check="$1/tests/layering/check_include_circles.sh"
work="$2"
failures=0

if ! bash "$check" "$1" host/desktop host/web; then
    echo "FAIL: a host's pieces include each other in a circle"
    failures=$((failures + 1))
fi

# piece.cpp includes the next one's header, and the last the first's.
tree="$work/tree"
rm -rf "$tree" && mkdir -p "$tree/host/video" "$tree/host/time"
printf '#pragma once\n' > "$tree/host/video/display.h"
printf '#pragma once\n' > "$tree/host/video/overlay.h"
printf '#pragma once\n' > "$tree/host/time/pause.h"
printf '#include "host/video/display.h"\n#include "host/video/overlay.h"\n' > "$tree/host/video/display.cpp"
printf '#include "host/time/pause.h"\n' > "$tree/host/video/overlay.cpp"
printf '#include "host/time/pause.h"\n' > "$tree/host/time/pause.cpp"
if ! bash "$check" "$tree" host > /dev/null; then
    echo "FAIL: a chain of includes was taken for a circle"
    failures=$((failures + 1))
fi
printf '#include "host/video/display.h"\n' >> "$tree/host/time/pause.cpp"
if found="$(bash "$check" "$tree" host)" || [ "$(echo "$found" | grep -c '^  host/')" -ne 3 ]; then
    echo "FAIL: the circle display -> overlay -> pause -> display was not named:"
    echo "$found"
    failures=$((failures + 1))
fi

[ "$failures" -eq 0 ] && echo "host include circles: none, and the check finds one"
exit $((failures > 0))
