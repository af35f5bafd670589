#pragma once
// Sound output of the headless host: the source the music library opened is
// pulled in virtual time, as many frames as the milliseconds of each sleep
// stand for at the source's rate.
#include <cstdint>

class HeadlessListener;

// Closes the source, forgets the fraction of a frame carried over and starts
// counting the frames again (HeadlessSoundFrames, for a new run).
void ResetHeadlessAudio();
// Renders `milliseconds` of sound and hands it to the listener (if any).
// Unless the sound is kept, the rendering stops where the source says the
// music has stopped: the rest of the sleep would be silence.
void RenderHeadlessAudio(uint32_t milliseconds, HeadlessListener* listener, bool kept = true);
// Renders exactly `frames` frames, in blocks of at most the host's block
// size, and hands them to the listener (if any), as RenderHeadlessAudio does.
void RenderHeadlessFrames(uint64_t frames, HeadlessListener* listener, bool kept = true);
