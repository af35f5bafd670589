#!/usr/bin/env bash
# check_includes.sh SOURCE_DIR: fails, naming each offending line, when the
# game's code includes what its layer must not see.
#   - shell/, gfx/, track/, cars/ and core/ see no SDL, emscripten, libopenmpt
#     or cairo,
#     and no host (platform/sdl/, platform/headless/, platform/web/) nor
#     what the hosts share among themselves (platform/result/,
#     platform/kept_file/);
#   - no layer includes a layer above it: core/ <- gfx/ <- track/ <- cars/
#     <- shell/ (the build enforces it too: each layer's library sees only
#     the headers of the layers below it).
set -uo pipefail
root="${1:?usage: check_includes.sh SOURCE_DIR}"
cd "$root" || exit 2

status=0
# forbid FOLDERS PATTERN WHY
forbid() {
    local folders="$1" pattern="$2" why="$3" hits
    # shellcheck disable=SC2086
    hits="$(grep -rnE --include='*.h' --include='*.cpp' "^[[:space:]]*#[[:space:]]*include[[:space:]]*[<\"]($pattern)" $folders 2>/dev/null)"
    if [ -n "$hits" ]; then
        echo "$why:"
        # shellcheck disable=SC2001  # a prefix on every line reads plainest as sed
        echo "$hits" | sed 's/^/  /'
        status=1
    fi
}

game="shell gfx track cars core"
forbid "$game" 'SDL|emscripten|libopenmpt|cairo' "the game's code includes a host library"
forbid "$game" 'platform/(sdl|headless|web|result|kept_file)/' "the game's code includes a host"
layers=(core gfx track cars shell)
for ((i = 0; i < ${#layers[@]} - 1; ++i)); do
    above="${layers[*]:i+1}"
    forbid "${layers[i]}" "(${above// /|})/" "${layers[i]}/ includes a layer above it"
done
exit $status
