#!/usr/bin/env bash
# The Windows packages, made by CPack from the build: the zip holds the
# game, its tools, SDL2.dll, the README and the licences, every program
# stripped and needing no DLL but SDL2.dll and the system's own, the game
# with its icon and version, the replay tool reading its arguments in UTF-8
# (a name in Cyrillic letters, which the ANSI code page cannot hold); the
# 64-bit installer installs silently under
# wine into Program Files with a Start-menu entry and an uninstaller, the
# installed game says its version, and the uninstaller removes it again.
#
# windows_package.sh CPACK CPACK_CONFIG VERSION OBJDUMP OUT_DIR WINE_COMMAND...
#   WINE_COMMAND is how the Windows build runs its programs (env
#   NAME=VALUE... wine).
CPACK="$1"
CONFIG="$2"
VERSION="$3"
OBJDUMP="$4"
OUT="$5"
shift 5
set -euo pipefail

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

source "$(dirname "$0")/wine_command.sh"
use_wine_command "$@"

rm -rf "$OUT"
mkdir -p "$OUT"
"$CPACK" --config "$CONFIG" -B "$OUT/packages" > "$OUT/cpack.log" 2>&1 || fail "cpack failed: $(cat "$OUT/cpack.log")"
name="kelvarin-$VERSION-windows-x86_64"
zip="$OUT/packages/$name.zip"
installer="$OUT/packages/$name.exe"
if [ ! -f "$zip" ] || [ ! -f "$installer" ]; then
    fail "not both $name.zip and $name.exe (made: $(find "$OUT/packages" -maxdepth 1 -type f))"
fi

expected="$name/README.txt
$name/SDL2.dll
$name/kelvarin-pic.exe
$name/kelvarin-replay.exe
$name/kelvarin.exe
$name/licences/SDL2.txt
$name/licences/kelvarin.txt
$name/licences/libopenmpt.txt
$name/licences/libpng.txt
$name/licences/zlib.txt"
listed="$(cd "$OUT" && cmake -E tar tf "$zip" | grep -v '/$' | LC_ALL=C sort)"
[ "$listed" = "$expected" ] || fail "the zip holds:
$listed"
(cd "$OUT" && cmake -E tar xf "$zip")
unpacked="$OUT/$name"

for program in kelvarin.exe kelvarin-replay.exe kelvarin-pic.exe SDL2.dll; do
    "$OBJDUMP" -p "$unpacked/$program" > "$OUT/$program.headers"
    grep -q 'PE32+' "$OUT/$program.headers" || fail "$program is not a 64-bit program"
    # A stripped program has no symbol table: objdump -t lists none.
    [ "$("$OBJDUMP" -t "$unpacked/$program" | grep -c '^\[')" = 0 ] || fail "$program is not stripped"
    dlls="$(sed -n 's/^\tDLL Name: //p' "$OUT/$program.headers" | tr '[:upper:]' '[:lower:]' | sort -u | tr '\n' ' ')"
    for dll in $dlls; do
        case "$dll" in
            sdl2.dll | kernel32.dll | user32.dll | gdi32.dll | advapi32.dll | shell32.dll | msvcrt.dll | ole32.dll | \
                oleaut32.dll | imm32.dll | winmm.dll | version.dll | setupapi.dll) ;;
            *) fail "$program needs $dll, which is not shipped" ;;
        esac
    done
done
grep -q 'Subsystem.*Windows GUI' "$OUT/kelvarin.exe.headers" || fail "the game opens a console of its own"
printf '33 -\n' > "$OUT/title.txt"
trace="$OUT/$(printf 'трасса').jsonl"
"$WINE" "$unpacked/kelvarin-replay.exe" "$OUT/title.txt" --trace "$trace" > "$OUT/replay.log" 2>&1 ||
    fail "kelvarin-replay.exe: $(cat "$OUT/replay.log")"
[ -s "$trace" ] || fail "kelvarin-replay.exe wrote no trace by its name (there: $(find "$OUT" -maxdepth 1 -name '*.jsonl'))"
# The types of the game's resources (the first level of objdump's listing of
# its resource directory): an icon (RT_GROUP_ICON, 14) and a version
# (RT_VERSION, 16), whose strings are UTF-16.
types="$(sed -nE 's/^[0-9a-f]+   Entry: ID: 0x0*([0-9a-f]+),.*/\1/p' "$OUT/kelvarin.exe.headers" | tr '\n' ' ')"
for type in e 10; do
    case " $types" in *" $type "*) ;; *) fail "the game has no resource of type 0x$type (it has: $types)" ;; esac
done
versions="$(strings -el "$unpacked/kelvarin.exe" | grep -A1 -x 'ProductVersion' | tail -n 1)"
[ "$versions" = "$VERSION" ] || fail "the game's version resource says '$versions'"

# The installer, silently, into the prefix's Program Files; the installed
# game answers --version.
rm -rf "$WINEPREFIX/drive_c/Program Files/Kelvarin"
"$WINE" "$installer" /S > "$OUT/install.log" 2>&1 || fail "the installer failed: $(cat "$OUT/install.log")"
installed="$WINEPREFIX/drive_c/Program Files/Kelvarin"
for file in kelvarin.exe kelvarin-replay.exe kelvarin-pic.exe SDL2.dll README.txt licences/SDL2.txt Uninstall.exe; do
    [ -f "$installed/$file" ] || fail "not installed: $file (there: $(ls "$installed" 2>&1))"
done
menu="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Kelvarin"
[ -f "$menu/Kelvarin.lnk" ] || fail "no Start-menu entry (there: $(ls -R "$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu" 2>&1))"
said="$("$WINE" "$installed/kelvarin.exe" --version | tr -d '\r')"
[ "$said" = "kelvarin $VERSION" ] || fail "the installed game says '$said'"

# The uninstaller runs from a copy of its own and returns at once: the
# folder is gone once it is done.
"$WINE" "$installed/Uninstall.exe" /S > "$OUT/uninstall.log" 2>&1 || fail "the uninstaller failed"
for _ in $(seq 100); do
    [ -e "$installed/kelvarin.exe" ] || break
    sleep 0.2
done
[ ! -e "$installed/kelvarin.exe" ] || fail "the uninstaller left the game in Program Files"
[ ! -e "$menu/Kelvarin.lnk" ] || fail "the uninstaller left the Start-menu entry"
echo "PASS: $name.zip ($(wc -c < "$zip") bytes) and $name.exe ($(wc -c < "$installer") bytes):" \
    "the programs stripped, installed and uninstalled"
