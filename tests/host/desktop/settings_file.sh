#!/usr/bin/env bash
# The settings file as the player keeps it: a change made in the game (M,
# mute) rewrites only its own line, keeps the comments, the unknown lines,
# their order and the file's mode, and writes through a symbolic link to
# its target. A FIFO in the file's place does not hold the game up: it is
# reported once, the game starts with the defaults, and the FIFO is kept as
# settings.ini.bad when the settings are saved. Bad keys are reported with
# their control bytes escaped, every one of them, a NUL not cutting the
# report short. A value that cannot be used is also told in the window
# for its first seconds, with what the setting keeps instead.
#
# settings_file.sh KELVARIN KELVARIN_REPLAY OUT_DIR
GAME="$1"
REPLAY="$2"
OUT="$3"
source "$(dirname "$0")/x_session.sh"
folder="$OUT/config/kelvarin"
settings="$folder/settings.ini"

# mute_and_quit: the game started, M pressed, ended with Escape.
mute_and_quit() {
    start_game "$GAME" SDL_AUDIODRIVER=dummy
    wait_window
    focus_window
    xdotool key m
    xdotool key Escape
    wait_exit 10
    [ "$STATUS" = 0 ] || fail "status $STATUS"
}

start_x

# A symbolic link to the player's own file, mode 0644, with comments and a
# line the game does not know, the key changed in the middle.
mkdir -p "$folder" "$OUT/dotfiles"
rm -f "$OUT/dotfiles/"*
printf '# mine\nscale = 2\nmute = 0\n; a note\nfuture = 7\nvolume = 50\n' > "$OUT/dotfiles/kelvarin.ini"
chmod 0644 "$OUT/dotfiles/kelvarin.ini"
ln -s ../../dotfiles/kelvarin.ini "$settings"
mute_and_quit
[ -L "$settings" ] || fail "the symbolic link was replaced by a plain file"
expected="$(printf '# mine\nscale = 2\nmute = 1\n; a note\nfuture = 7\nvolume = 50')"
[ "$(cat "$OUT/dotfiles/kelvarin.ini")" = "$expected" ] ||
    fail "the settings were not kept as written: $(cat "$OUT/dotfiles/kelvarin.ini")"
[ "$(stat -c %a "$OUT/dotfiles/kelvarin.ini")" = 644 ] ||
    fail "the mode became $(stat -c %a "$OUT/dotfiles/kelvarin.ini")"
[ "$(find "$OUT/dotfiles" "$folder" -mindepth 1 | wc -l)" = 2 ] || fail "files were left: $(ls -A "$OUT/dotfiles" "$folder")"

# A FIFO: reported once, the defaults, kept aside at the save.
rm -f "$settings"
mkfifo "$settings"
mute_and_quit
[ "$(grep -c 'not a file (a pipe)' "$OUT/game.log")" = 1 ] || fail "the FIFO was not reported once: $(cat "$OUT/game.log")"
[ -p "$settings.bad" ] || fail "the FIFO was not kept as settings.ini.bad"
grep -qx 'mute = 1' "$settings" || fail "the new settings were not written"

# Bad keys with an escape sequence and a NUL: each reported, escaped.
printf 'a\033]0;x\007b = 1\nc\000d = 1\ne = 1\n' > "$settings"
start_game "$GAME" SDL_AUDIODRIVER=dummy
wait_window
focus_window
xdotool key Escape
wait_exit 10
grep -qF "line 1: unknown setting 'a\\x1b]0;x\\x07b'" "$OUT/game.log" || fail "the escape was not escaped: $(cat -v "$OUT/game.log")"
grep -qF "line 2: unknown setting 'c\\x00d'" "$OUT/game.log" || fail "the NUL was not escaped: $(cat -v "$OUT/game.log")"
grep -qF "line 3: unknown setting 'e'" "$OUT/game.log" || fail "the report stopped at the NUL: $(cat -v "$OUT/game.log")"
if LC_ALL=C grep -q $'[\x01-\x08\x0b-\x1f]' "$OUT/game.log"; then fail "control bytes reached the terminal"; fi
# A volume out of its steps: the window tells it over the title, then the
# box goes.
printf 'volume = 55\nscale = 2\n' > "$settings"
expected_title "$REPLAY"
start_game "$GAME" SDL_AUDIODRIVER=dummy
wait_window
notice_region=320x40+0+100
for _ in $(seq 50); do
    capture settings-told
    if [ "$(overlay_pixels settings-told "$notice_region")" -gt 1000 ]; then break; fi
    sleep 0.2
done
[ "$(overlay_pixels settings-told "$notice_region")" -gt 1000 ] ||
    fail "the window did not tell the settings' problem (see $OUT/settings-told.png)"
for _ in $(seq 100); do
    capture settings-gone
    if [ "$(overlay_pixels settings-gone "$notice_region")" = 0 ]; then break; fi
    sleep 0.2
done
[ "$(overlay_pixels settings-gone "$notice_region")" = 0 ] || fail "the settings' problem stayed in the window"
wait_for_picture settings-title "$OUT/expected/title.png"
focus_window
xdotool key Escape
wait_exit 10
grep -qF "line 1: volume must be 0 to 100 in steps of 10" "$OUT/game.log" || fail "not on standard error: $(cat "$OUT/game.log")"
echo "PASS: the settings file kept as the player wrote it; its problem told in the window for a while"
