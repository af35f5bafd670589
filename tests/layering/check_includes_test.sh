#!/usr/bin/env bash
# The include rules hold on the source tree, and each rule catches its fault
# in a small tree made here.
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source_dir="$1"
work="$2"
failures=0

if ! bash "$here/check_includes.sh" "$source_dir"; then
    echo "FAIL: the source tree breaks an include rule"
    failures=$((failures + 1))
fi

# file | included line: each must be caught.
cases=(
    'track/road.cpp|#include <SDL.h>'
    'gfx/blit.cpp|#include <libopenmpt/libopenmpt.h>'
    'cars/car.h|#include <cairo.h>'
    'shell/main.cpp|#include "platform/sdl/display.h"'
    'core/globals.h|  #  include "platform/headless/headless_host.h"'
    'shell/race_frame.cpp|#include "platform/result/race_result.h"'
    'cars/driving.cpp|#include "platform/kept_file/kept_file.h"'
    'gfx/image.cpp|#include "shell/game_window.h"'
    'core/globals.h|#include "track/track.h"'
    'track/curve.cpp|#include "cars/player_car.h"'
    'gfx/present.cpp|#include "track/hud.h"'
    'cars/driving.cpp|#include "shell/race_frame.h"'
)
for entry in "${cases[@]}"; do
    file="${entry%%|*}"
    line="${entry#*|}"
    tree="$work/tree"
    rm -rf "$tree"
    mkdir -p "$tree/$(dirname "$file")"
    printf '%s\n' "$line" > "$tree/$file"
    if bash "$here/check_includes.sh" "$tree" > /dev/null; then
        echo "FAIL: not caught: $file: $line"
        failures=$((failures + 1))
    fi
done

# What the rules allow: the platform stand-ins and a layer's own headers.
rm -rf "$work/tree" && mkdir -p "$work/tree/track" "$work/tree/shell"
printf '#include "platform/wince.h"\n#include "core/game_globals.h"\n' > "$work/tree/track/road.cpp"
printf '#include "track/road.h"\n#include "shell/music.h"\n' > "$work/tree/shell/main.cpp"
if ! bash "$here/check_includes.sh" "$work/tree"; then
    echo "FAIL: an allowed include was refused"
    failures=$((failures + 1))
fi

[ "$failures" -eq 0 ] && echo "include rules: every case as expected"
exit $((failures > 0))
