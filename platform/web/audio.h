#pragma once
// The page's sound output (host.h: HostOpenAudio and the rest): an
// AudioWorklet node in the page plays what the game's source renders. The
// worklet cannot call into the game, so the game's own thread renders ahead
// of it: each pass tops up what the page has queued. The player's sound
// level is the page's gain after the worklet, so that it applies at once.
#include "platform/sound_level.h"

// Renders as many frames as the page wants queued now and hands them over.
void FeedSoundOutput();

// True while the program has its sound output open (the race is on).
bool SoundOutputOpen();

// Stops the output where it is (true) or lets it play on (false).
void HoldSoundOutput(bool held);

SoundLevel CurrentSoundLevel();
void SetSoundLevel(SoundLevel level);
