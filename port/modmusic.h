#pragma once
// The module-music library the game plays its song through: sound output
// set-up, loading a module from memory, volume, pan separation, play,
// finished test, position reset, stop, free and close. Declared here in our
// own words; implemented over libopenmpt and the host's sound output.
#include <cstdint>

struct FMUSIC_MODULE;

// FMUSIC_LoadSongEx mode: the first argument points at the module's bytes.
constexpr uint32_t FSOUND_LOADMEMORY = 0x8000;

signed char FSOUND_SetMixer(int32_t mixer);
signed char FSOUND_Init(int32_t mixRate, int32_t maxSoftwareChannels, uint32_t flags);
void FSOUND_Close();

FMUSIC_MODULE* FMUSIC_LoadSongEx(const char* nameOrData, int32_t offset, int32_t length, uint32_t mode,
                                 const int32_t* sampleList, int32_t sampleListCount);
signed char FMUSIC_FreeSong(FMUSIC_MODULE* module);
signed char FMUSIC_PlaySong(FMUSIC_MODULE* module);
signed char FMUSIC_StopSong(FMUSIC_MODULE* module);
signed char FMUSIC_IsFinished(FMUSIC_MODULE* module);
signed char FMUSIC_SetOrder(FMUSIC_MODULE* module, int32_t order);
signed char FMUSIC_SetMasterVolume(FMUSIC_MODULE* module, int32_t volume);
signed char FMUSIC_SetPanSeperation(FMUSIC_MODULE* module, float separation);
