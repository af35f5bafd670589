#include "host/web/stored_level.h"

#include <string>

#include "host/web/page_storage.h"

namespace {

constexpr char kVolumeKey[] = "kelvarin.volume";
constexpr char kMuteKey[] = "kelvarin.mute";
constexpr int32_t kMissing = -1;
constexpr size_t kMostDigits = 3;

// The stored value as a whole number of at most three digits; kMissing
// when there is none or it is not one.
int32_t StoredNumber(const char* key) {
    std::string text;
    if (!StoredText(key, text) || text.empty() || text.size() > kMostDigits) return kMissing;
    if (text.find_first_not_of("0123456789") != std::string::npos) return kMissing;
    return std::stoi(text);
}

}  // namespace

SoundLevel StoredSoundLevel() {
    SoundLevel level = kStartSoundLevel;
    const int32_t volume = StoredNumber(kVolumeKey);
    if (volume >= 0 && volume <= kFullVolume && volume % kVolumeStep == 0) level.volume = volume;
    const int32_t mute = StoredNumber(kMuteKey);
    if (mute == 0 || mute == 1) level.muted = mute == 1;
    return level;
}

void StoreSoundLevel(SoundLevel level) {
    StoreText(kVolumeKey, std::to_string(level.volume));
    StoreText(kMuteKey, level.muted ? "1" : "0");
}
