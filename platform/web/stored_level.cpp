#include "platform/web/stored_level.h"

#include <emscripten.h>

namespace {

constexpr char kVolumeKey[] = "kelvarin.volume";
constexpr char kMuteKey[] = "kelvarin.mute";
constexpr int32_t kMissing = -1;

// The stored value as a whole number, kMissing when there is none, it is
// not a number or the page may not keep any (storage blocked).
// clang-format off
EM_JS(int32_t, PageStoredNumber, (const char* key, int32_t missing), {
    try {
        const text = window.localStorage.getItem(UTF8ToString(key));
        return text !== null && /^[0-9]{1,3}$/.test(text) ? Number(text) : missing;
    } catch (error) {
        return missing;
    }
});
EM_JS(void, PageStoreNumber, (const char* key, int32_t value), {
    try {
        window.localStorage.setItem(UTF8ToString(key), String(value));
    } catch (error) {
        // Kept for this visit only.
    }
});
// clang-format on

}  // namespace

SoundLevel StoredSoundLevel() {
    SoundLevel level = kStartSoundLevel;
    const int32_t volume = PageStoredNumber(kVolumeKey, kMissing);
    if (volume >= 0 && volume <= kFullVolume && volume % kVolumeStep == 0) level.volume = volume;
    const int32_t mute = PageStoredNumber(kMuteKey, kMissing);
    if (mute == 0 || mute == 1) level.muted = mute == 1;
    return level;
}

void StoreSoundLevel(SoundLevel level) {
    PageStoreNumber(kVolumeKey, level.volume);
    PageStoreNumber(kMuteKey, level.muted ? 1 : 0);
}
