/*
 * Steps the player's level and scales 16-bit samples by it in place. The step functions return a
 * changed copy, which the caller must keep.
 */
#include "host/common/sound_level.h"

#include <algorithm>
#include <cstdio>

SoundLevel LouderSound(SoundLevel level) {
    level.volume = std::min(kFullVolume, level.volume + kVolumeStep);
    level.muted = false;
    return level;
}

SoundLevel SofterSound(SoundLevel level) {
    level.volume = std::max(0, level.volume - kVolumeStep);
    level.muted = false;
    return level;
}

void ApplySoundLevel(int16_t* samples, int32_t count, SoundLevel level) {
    const int32_t volume = level.muted ? 0 : level.volume;
    if (volume == kFullVolume) return;
    for (int32_t i = 0; i < count; ++i) {
        // The product needs 32 bits; the division rounds toward zero, so at volume 70 a sample of
        // -5 becomes -3.
        samples[i] = static_cast<int16_t>(static_cast<int32_t>(samples[i]) * volume / kFullVolume);
    }
}

void DescribeSoundLevel(SoundLevel level, char* text, int32_t capacity) {
    if (level.muted) {
        std::snprintf(text, static_cast<size_t>(capacity), "MUTED");
    } else {
        std::snprintf(text, static_cast<size_t>(capacity), "VOLUME %d%%", level.volume);
    }
}
