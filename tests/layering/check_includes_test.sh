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
    'shell/main.cpp|#include "host/desktop/display.h"'
    'port/wince.cpp|#include "core/game_globals.h"'
    'port/gapi.cpp|#include "host/common/end_prompt.h"'
    'host/common/sound_span.cpp|#include "host/headless/headless_audio.h"'
    'host/recording/recorded_run.cpp|#include "host/web/timing.h"'
    'host/result/records_file.cpp|#include <SDL.h>'
    'host/desktop/rules/settings.cpp|#include "host/desktop/display.h"'
    'host/desktop/rules/settings.cpp|#include <SDL.h>'
    'core/globals.h|  #  include "host/headless/headless_host.h"'
    'shell/race_frame.cpp|#include "host/result/race_result.h"'
    'cars/driving.cpp|#include "host/files/kept_file.h"'
    'gfx/image.cpp|#include "shell/game_window.h"'
    'core/globals.h|#include "track/track.h"'
    'track/curve.cpp|#include "cars/player_car.h"'
    'gfx/present.cpp|#include "track/hud.h"'
    'cars/driving.cpp|#include "shell/race_frame.h"'
    'host/desktop/display.cpp|#include <windows.h>'
    'host/desktop/program_start_windows.cpp|#include "port/wince.h"'
    'host/files/windows_names.h|#include "port/host.h"'
    'tools/common/tool_signals_windows.cpp|#include <windows.h>'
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

# What the rules allow: the platform stand-ins and a layer's own headers,
# the game and the shared pieces in a host, the rules in the desktop host,
# Windows' header in its own files.
rm -rf "$work/tree" && mkdir -p "$work/tree/track" "$work/tree/shell" "$work/tree/host/common" \
    "$work/tree/host/desktop/rules"
printf '#include "port/wince.h"\n#include "core/game_globals.h"\n' > "$work/tree/track/road.cpp"
printf '#include "track/road.h"\n#include "shell/music.h"\n' > "$work/tree/shell/main.cpp"
printf '#include "port/host.h"\n#include "gfx/pixel_paths.h"\n' > "$work/tree/host/common/frame_layout.cpp"
printf '#include "host/desktop/rules/settings.h"\n#include "host/files/kept_file.h"\n' \
    > "$work/tree/host/desktop/rules/settings_file.cpp"
printf '#include <SDL.h>\n#include "host/desktop/rules/settings.h"\n#include "shell/fresh_start.h"\n' \
    > "$work/tree/host/desktop/main.cpp"
printf '#include <SDL.h>\n#include <windows.h>\n#include "host/files/windows_names.h"\n' \
    > "$work/tree/host/desktop/program_start_windows.cpp"
if ! bash "$here/check_includes.sh" "$work/tree"; then
    echo "FAIL: an allowed include was refused"
    failures=$((failures + 1))
fi

[ "$failures" -eq 0 ] && echo "include rules: every case as expected"
exit $((failures > 0))
