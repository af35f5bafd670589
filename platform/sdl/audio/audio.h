#pragma once
// The desktop's sound output beyond host.h: what the rest of the host needs
// of it.
#include "platform/sdl/audio/sound_level.h"

// Tops the device's queue up from the program's source; called between the
// game's passes, on the game's thread.
void FeedSoundOutput();

// True while the program has its sound output open (the race is on).
bool SoundOutputOpen();

// Stops the output where it is (true) or lets it play on (false).
void HoldSoundOutput(bool held);

SoundLevel CurrentSoundLevel();
// The level applies to the frames queued from now on.
void SetSoundLevel(SoundLevel level);
