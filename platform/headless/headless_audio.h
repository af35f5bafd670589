#pragma once
// Sound output of the headless host: the source the music library opened is
// pulled in virtual time, as many frames as the milliseconds of each sleep
// stand for at the source's rate.
#include <cstdint>

class HeadlessListener;

// Closes the source and forgets the fraction of a frame carried over.
void ResetHeadlessAudio();
// Renders `milliseconds` of sound and hands it to the listener (if any).
void RenderHeadlessAudio(uint32_t milliseconds, HeadlessListener* listener);
