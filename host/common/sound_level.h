#pragma once
// The player's sound level on the desktop and in the browser page: a volume
// in steps of a tenth and a mute, applied to the frames on their way to the
// sound device (the game's own levels are left as they are). Plain
// arithmetic, no SDL.
#include <cstdint>

constexpr int32_t kFullVolume = 100;  // percent
constexpr int32_t kVolumeStep = 10;

struct SoundLevel {
    int32_t volume;  // 0 to kFullVolume, a whole number of steps
    bool muted;
};

constexpr SoundLevel kStartSoundLevel{kFullVolume, false};

// One step louder or softer, within 0 and full volume; muted, the sound
// comes on again at the new level.
SoundLevel LouderSound(SoundLevel level);
SoundLevel SofterSound(SoundLevel level);

// Scales `count` samples by the level: silence when muted, the samples as
// they are at full volume.
void ApplySoundLevel(int16_t* samples, int32_t count, SoundLevel level);

// What the overlay shows for the level, "MUTED" or "VOLUME 70%", into `text`
// (at least 16 bytes).
void DescribeSoundLevel(SoundLevel level, char* text, int32_t capacity);
