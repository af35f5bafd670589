#pragma once
// The desktop's sound output beyond host.h: what the rest of the host needs
// of it.
#include "host/common/sound_level.h"

// Renders the sound of a pass's sleep, `milliseconds` of the game's time,
// and queues it for the device unless it is not to be heard; called as the
// sleep ends, on the game's thread.
void PlayPassSound(uint32_t milliseconds, bool heard);

// True while the program has its sound output open (the race is on).
bool SoundOutputOpen();

// Stops the output where it is (true) or lets it play on (false).
void HoldSoundOutput(bool held);

SoundLevel CurrentSoundLevel();
// The level applies to the frames queued from now on.
void SetSoundLevel(SoundLevel level);
