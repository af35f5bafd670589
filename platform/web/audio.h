#pragma once
// The page's sound output (host.h: HostOpenAudio and the rest): an
// AudioWorklet node in the page plays what the game's source renders. The
// worklet cannot call into the game, so the game's own thread renders ahead
// of it: each pass tops up what the page has queued.

// Renders as many frames as the page wants queued now and hands them over.
void FeedSoundOutput();
