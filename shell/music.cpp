// The background music: the song (resource "MOD" kMusicResource), played through the
// module-music library from the first tap on, started again from its first
// position whenever it has finished, and stopped and freed at shutdown.
#include "shell/music.h"

#include "core/game_globals.h"
#include "core/game_texts.h"
#include "core/resource_ids.h"
#include "port/modmusic.h"
#include "port/wince.h"

namespace {

constexpr int32_t kSoftwareChannels = 8;
constexpr uint32_t kInitFlags = 0;
constexpr int32_t kMasterVolume = 256;
constexpr float kPanSeparation = 0.85f;

}  // namespace

// Nothing is undone on a failure: shutdown closes the sound output, and
// stops and frees a song that was loaded but would not play.
bool StartMusic() {
    FSOUND_SetMixer(0);
    if (!FSOUND_Init(kMusicMixRate, kSoftwareChannels, kInitFlags)) return false;

    const HRSRC resource = FindResourceW(globals.instance, MAKEINTRESOURCEW(kMusicResource), kMusicType);
    if (resource == nullptr) return false;
    const DWORD size = SizeofResource(globals.instance, resource);
    const HGLOBAL bytes = LoadResource(globals.instance, resource);
    if (bytes == nullptr) return false;

    globals.music = FMUSIC_LoadSongEx(static_cast<const char*>(bytes), 0, static_cast<int32_t>(size), FSOUND_LOADMEMORY,
                                      nullptr, 0);
    if (globals.music == nullptr) return false;
    FMUSIC_SetMasterVolume(globals.music, kMasterVolume);
    FMUSIC_SetPanSeperation(globals.music, kPanSeparation);
    return FMUSIC_PlaySong(globals.music) != 0;
}

void RestartMusicIfFinished() {
    if (FMUSIC_IsFinished(globals.music)) {
        FMUSIC_SetOrder(globals.music, 0);
        FMUSIC_PlaySong(globals.music);
    }
}

void StopMusic() {
    if (globals.music != nullptr) {
        FMUSIC_StopSong(globals.music);
        FMUSIC_FreeSong(globals.music);
        globals.music = nullptr;
    }
    FSOUND_Close();
}
