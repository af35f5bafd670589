#pragma once
// The player's sound level kept in the page's localStorage from one visit
// to the next ("kelvarin.volume", 0 to 100 in steps of ten, and
// "kelvarin.mute", 0 or 1), as the desktop keeps it in its settings file.
// A value missing or out of range is left at the start level's.
#include "host/common/sound_level.h"

SoundLevel StoredSoundLevel();
void StoreSoundLevel(SoundLevel level);
