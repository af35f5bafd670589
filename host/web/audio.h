#pragma once
// The page's sound output (host.h: HostOpenAudio and the rest): an
// AudioWorklet node in the page plays what the game's source renders. The
// sound follows the game's passes as on the desktop and in the replay tool:
// each pass's sleep renders exactly the frames its milliseconds of game time
// make (host/common/sound_span.h), in the same blocks, so that the song comes to
// its end, and the game starts it again, in the same pass as in a replay of
// the race. The player's sound level is the page's gain after the worklet,
// so that it applies at once.
#include <cstdint>

#include "host/common/sound_level.h"

// Renders the sound of a pass's sleep, `milliseconds` of the game's time,
// and hands it to the page unless it is not to be heard.
void PlayPassSound(uint32_t milliseconds, bool heard);

// True while the program has its sound output open (the race is on).
bool SoundOutputOpen();

// Stops the output where it is (true) or lets it play on (false).
void HoldSoundOutput(bool held);

SoundLevel CurrentSoundLevel();
void SetSoundLevel(SoundLevel level);
