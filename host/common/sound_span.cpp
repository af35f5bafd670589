/*
 * Turns a sleep into whole frames and pulls them from the source through one reused buffer, so
 * `heard` must finish with a block before it returns.
 */
#include "host/common/sound_span.h"

uint64_t SpanFrames(SoundSpan& span, uint32_t milliseconds, int32_t rate) {
    // 16 ms at 22050 owes 352800: 352 frames now, 800 carried to the next sleep.
    const uint64_t owed = static_cast<uint64_t>(milliseconds) * static_cast<uint64_t>(rate) + span.carriedMillis;
    span.carriedMillis = owed % 1000u;
    return owed / 1000u;
}

void RenderSleepSound(SoundSpan& span, uint32_t milliseconds, int32_t rate, HostAudioSource source, int16_t* block,
                      HeardSoundBlock heard) {
    uint64_t frames = SpanFrames(span, milliseconds, rate);
    while (frames > 0) {
        const int32_t count = frames < kSoundBlockFrames ? static_cast<int32_t>(frames) : kSoundBlockFrames;
        const int32_t music = source(block, count);
        if (heard != nullptr) heard(block, music < count ? music : count);
        frames -= static_cast<uint64_t>(count);
        if (music < count) break;
    }
}
