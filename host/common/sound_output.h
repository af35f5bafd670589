#pragma once
// The sound output of a host with a window beyond host.h (HostOpenAudio and
// the rest), what the rest of the host needs of it: the desktop's over SDL
// (host/desktop/audio.cpp) and the page's AudioWorklet (host/web/audio.cpp)
// each make it. The sound follows the game's passes as in the replay tool.
#include <cstdint>

#include "host/common/sound_level.h"

// Renders the sound of a pass's sleep, `milliseconds` of the game's time,
// and hands it to the device unless it is not to be heard; called as the
// sleep ends, on the game's thread.
void PlayPassSound(uint32_t milliseconds, bool heard);

// True while the program has its sound output open (the race is on).
bool SoundOutputOpen();

// Stops the output where it is (true) or lets it play on (false).
void HoldSoundOutput(bool held);

SoundLevel CurrentSoundLevel();
// The level applies to the sound from now on.
void SetSoundLevel(SoundLevel level);
