/*
 * Turns milliseconds into whole frames: 16 at rate 22050 gives 352, carrying 800.
 */
#include "platform/sound_span.h"

uint64_t SpanFrames(SoundSpan& span, uint32_t milliseconds, int32_t rate) {
    const uint64_t owed = static_cast<uint64_t>(milliseconds) * static_cast<uint64_t>(rate) + span.carriedMillis;
    span.carriedMillis = owed % 1000u;
    return owed / 1000u;
}
