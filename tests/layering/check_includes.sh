#!/usr/bin/env bash
# check_includes.sh SOURCE_DIR: fails, naming each offending line, when code
# includes what its level must not see. The levels, from the bottom:
#   port/      the platform stand-ins: nothing of the game or the hosts;
#   core/ <- gfx/ <- track/ <- cars/ <- shell/
#              the game, each layer seeing only those below it, and no SDL,
#              emscripten, libopenmpt or cairo, and nothing of host/;
#   host/common/, host/files/, host/recording/, host/trace/, host/result/
#              what the hosts share: no host (host/headless/,
#              host/desktop/, host/web/), no SDL or emscripten;
#   host/desktop/rules/
#              the desktop's rules: no SDL, nothing else of host/desktop/;
#   <windows.h> only in Windows' own files (NAME_windows.cpp, and
#              host/files/windows_names.h, which they share) of host/files/
#              and host/desktop/, whose names would clash with
#              port/wince.h's: those files include nothing of port/.
# The build enforces the same: each folder's library sees only the headers
# of the folders it links.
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
forbid port "(${game// /|}|host)/" "the platform stand-ins include the game or a host"
forbid "$game" 'SDL|emscripten|libopenmpt|cairo' "the game's code includes a host library"
forbid "$game" 'host/' "the game's code includes a host"
layers=(core gfx track cars shell)
for ((i = 0; i < ${#layers[@]} - 1; ++i)); do
    above="${layers[*]:i+1}"
    forbid "${layers[i]}" "(${above// /|})/" "${layers[i]}/ includes a layer above it"
done
shared="host/common host/files host/recording host/trace host/result"
forbid "$shared" 'host/(headless|desktop|web)/' "a piece the hosts share includes a host"
forbid "$shared" 'SDL|emscripten' "a piece the hosts share includes a host library"
# Windows' own header declares names that port/wince.h stands in for: only
# Windows' own files of the file layer and the desktop host include it, and
# nothing of the game; those files include none of the stand-ins.
forbid "port $game host/common host/recording host/trace host/result host/headless tools" 'windows\.h' \
    "Windows' header outside host/files/ and host/desktop/"
windows_own="$(find host/files host/desktop -maxdepth 1 \( -name '*_windows.cpp' -o -name 'windows_names.h' \) \
    2>/dev/null | sort | tr '\n' ' ')"
hits="$(grep -lE '^[[:space:]]*#[[:space:]]*include[[:space:]]*<windows\.h>' -r --include='*.h' --include='*.cpp' \
    host/files host/desktop 2>/dev/null | sort | while read -r file; do
        case " $windows_own " in *" $file "*) ;; *) echo "  $file" ;; esac
    done)"
if [ -n "$hits" ]; then
    echo "Windows' header in a file that is not Windows' own (NAME_windows.cpp):"
    echo "$hits"
    status=1
fi
[ -z "$windows_own" ] || forbid "$windows_own" 'port/' "Windows' own file includes a platform stand-in"
forbid host/desktop/rules 'SDL|host/desktop/[^/]+$' "the desktop's rules include SDL or the desktop host"
exit $status
