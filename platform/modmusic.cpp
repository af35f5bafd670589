// Placeholder until the music library stand-in lands.
#include "platform/modmusic.h"

signed char FSOUND_SetMixer(int32_t) { return 1; }
signed char FSOUND_Init(int32_t, int32_t, uint32_t) { return 1; }
void FSOUND_Close() {}
// No song ever loads, so a caller gets null here whatever it names, while the calls around it
// still report success.
FMUSIC_MODULE* FMUSIC_LoadSongEx(const char*, int32_t, int32_t, uint32_t, const int32_t*, int32_t) { return nullptr; }
signed char FMUSIC_FreeSong(FMUSIC_MODULE*) { return 1; }
signed char FMUSIC_PlaySong(FMUSIC_MODULE*) { return 1; }
signed char FMUSIC_StopSong(FMUSIC_MODULE*) { return 1; }
// Zero means still playing: a caller that waits for the end of a song to restart it never sees
// one.
signed char FMUSIC_IsFinished(FMUSIC_MODULE*) { return 0; }
signed char FMUSIC_SetOrder(FMUSIC_MODULE*, int32_t) { return 1; }
signed char FMUSIC_SetMasterVolume(FMUSIC_MODULE*, int32_t) { return 1; }
signed char FMUSIC_SetPanSeperation(FMUSIC_MODULE*, float) { return 1; }
