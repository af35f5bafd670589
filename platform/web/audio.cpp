// Sound output: frames from the game's source, rendered on the game's thread
// whenever the page asks for more (page.js keeps a fifth of a second queued
// in the worklet, or none until sound is allowed to start), and passed to
// the page as 16-bit interleaved stereo; the sound level as the page's gain.
#include "platform/web/audio.h"

#include <emscripten.h>

#include <algorithm>
#include <cstring>

#include "platform/host.h"

namespace {

constexpr int32_t kChannels = 2;
constexpr int32_t kChunkFrames = 2048;

int16_t chunk[kChunkFrames * kChannels];
HostAudioSource source = nullptr;
SoundLevel level = kStartSoundLevel;

EM_JS(void, PageOpenSound, (int32_t rate), { Module.page.openSound(rate); });
EM_JS(void, PageCloseSound, (), { Module.page.closeSound(); });
EM_JS(void, PageHoldSound, (int32_t held), { Module.page.holdSound(held != 0); });
EM_JS(void, PageSetSoundGain, (double gain), { Module.page.setSoundGain(gain); });
EM_JS(int32_t, PageSoundFramesWanted, (), { return Module.page.soundFramesWanted(); });
EM_JS(void, PageQueueSound, (const int16_t* frames, int32_t count),
      { Module.page.queueSound(HEAP16.slice(frames >> 1, (frames >> 1) + count * 2)); });

}  // namespace

// Always succeeds: where the browser has no AudioWorklet the page takes the
// frames at the same pace and drops them, so the music keeps its timing,
// silently.
bool HostOpenAudio(int32_t rate, HostAudioSource newSource) {
    if (source != nullptr || newSource == nullptr || rate <= 0) return false;
    source = newSource;
    PageOpenSound(rate);
    return true;
}

void HostCloseAudio() {
    if (source == nullptr) return;
    PageCloseSound();
    source = nullptr;
}

// The source runs on the game's own thread, between the game's own calls.
void HostLockAudio() {}
void HostUnlockAudio() {}

void FeedSoundOutput() {
    if (source == nullptr) return;
    for (int32_t wanted = PageSoundFramesWanted(); wanted > 0;) {
        const int32_t count = std::min(wanted, kChunkFrames);
        // Whatever the source leaves unwritten stays silent.
        std::memset(chunk, 0, sizeof chunk);
        source(chunk, count);
        PageQueueSound(chunk, count);
        wanted -= count;
    }
}

bool SoundOutputOpen() { return source != nullptr; }

void HoldSoundOutput(bool held) { PageHoldSound(held ? 1 : 0); }

SoundLevel CurrentSoundLevel() { return level; }

void SetSoundLevel(SoundLevel newLevel) {
    level = newLevel;
    const int32_t volume = level.muted ? 0 : level.volume;
    PageSetSoundGain(static_cast<double>(volume) / kFullVolume);
}
