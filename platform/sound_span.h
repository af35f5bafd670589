#pragma once
// How much sound a pass's sleep stands for: its milliseconds at the output's
// rate, in whole frames. The fraction of a frame left over is carried to the
// next sleep, so that the total over a run is exact. Every host renders a
// sleep's frames in blocks of at most kSoundBlockFrames, so that the song
// reaches its end in the same pass wherever the program runs.
#include <cstdint>

constexpr int32_t kSoundBlockFrames = 2048;

struct SoundSpan {
    uint64_t carriedMillis = 0;  // frames times 1000 owed but not yet rendered (below 1000)
};

// The whole frames `milliseconds` more make at `rate`.
uint64_t SpanFrames(SoundSpan& span, uint32_t milliseconds, int32_t rate);
