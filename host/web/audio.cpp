// Sound output: each pass's frames from the game's source, rendered on the
// game's thread as its sleep ends and passed to the page as 16-bit
// interleaved stereo. The page keeps them until its worklet runs (the first
// gesture lets it start) and the worklet plays them from a queue about a
// fifth of a second deep (sound_worklet.js). The sound level is the page's
// gain after the worklet, so that it applies at once.
#include "host/common/sound_output.h"

#include <emscripten.h>

#include "host/common/sound_span.h"
#include "port/host.h"

namespace {

constexpr int32_t kChannels = 2;

int16_t block[kSoundBlockFrames * kChannels];
HostAudioSource source = nullptr;
int32_t frameRate = 0;
SoundSpan span;
SoundLevel level = kStartSoundLevel;

EM_JS(void, PageOpenSound, (int32_t rate), { Module.page.openSound(rate); });
EM_JS(void, PageCloseSound, (), { Module.page.closeSound(); });
EM_JS(void, PageHoldSound, (int32_t held), { Module.page.holdSound(held != 0); });
EM_JS(void, PageSetSoundGain, (double gain, int32_t muted), { Module.page.setSoundGain(gain, muted); });
EM_JS(void, PageQueueSound, (const int16_t* frames, int32_t count),
      { Module.page.queueSound(HEAP16.slice(frames >> 1, (frames >> 1) + count * 2)); });

void QueueBlock(int16_t* frames, int32_t count) {
    if (count > 0) PageQueueSound(frames, count);
}

}  // namespace

// Always succeeds: where the browser has no AudioWorklet the page drops the
// frames, so the music keeps its timing, silently.
bool HostOpenAudio(int32_t rate, HostAudioSource newSource) {
    if (source != nullptr || newSource == nullptr || rate <= 0) return false;
    source = newSource;
    frameRate = rate;
    span = SoundSpan{};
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

void PlayPassSound(uint32_t milliseconds, bool heard) {
    if (source != nullptr) RenderSleepSound(span, milliseconds, frameRate, source, block, heard ? QueueBlock : nullptr);
}

bool SoundOutputOpen() { return source != nullptr; }

void HoldSoundOutput(bool held) { PageHoldSound(held ? 1 : 0); }

SoundLevel CurrentSoundLevel() { return level; }

void SetSoundLevel(SoundLevel newLevel) {
    level = newLevel;
    const int32_t volume = level.muted ? 0 : level.volume;
    PageSetSoundGain(static_cast<double>(volume) / kFullVolume, level.muted ? 1 : 0);
}
