#pragma once
// How much sound a pass's sleep stands for: its milliseconds at the output's
// rate, in whole frames. The fraction of a frame left over is carried to the
// next sleep, so that the total over a run is exact. Every host renders a
// sleep's frames in blocks of at most kSoundBlockFrames, so that the song
// reaches its end in the same pass wherever the program runs.
#include <cstdint>

#include "port/host.h"

constexpr int32_t kSoundBlockFrames = 2048;

struct SoundSpan {
    uint64_t carriedMillis = 0;  // frames times 1000 owed but not yet rendered (below 1000)
};

// The whole frames `milliseconds` more make at `rate`.
uint64_t SpanFrames(SoundSpan& span, uint32_t milliseconds, int32_t rate);

// What a host does with a block of a sleep's sound: `frames` of `block`
// came from the song (fewer than rendered when the song stopped in it).
using HeardSoundBlock = void (*)(int16_t* block, int32_t frames);

// Renders the frames `milliseconds` more make at `rate` from `source` into
// `block` (room for kSoundBlockFrames stereo frames), a block at a time,
// each handed to `heard` (null: rendered, not heard). Once the song has
// stopped or come to its end the rest of the sleep would be silence, and
// the game starts the song again next pass: rendering stops there.
void RenderSleepSound(SoundSpan& span, uint32_t milliseconds, int32_t rate, HostAudioSource source, int16_t* block,
                      HeardSoundBlock heard);
