// Sound output in virtual time. Every sleep stands for exactly the frames its
// milliseconds make (host/common/sound_span.h). The frames go through one fixed
// buffer, a block at a time.
#include "host/headless/headless_audio.h"

#include "host/common/sound_span.h"
#include "host/headless/headless_host.h"
#include "port/host.h"

namespace {

int16_t block[kSoundBlockFrames * 2];

HostAudioSource source = nullptr;
int32_t rate = 0;
SoundSpan span;
uint64_t framesOwed = 0;

void CloseSource() {
    source = nullptr;
    rate = 0;
    span = SoundSpan{};
}

}  // namespace

void ResetHeadlessAudio() {
    CloseSource();
    framesOwed = 0;
}

void RenderHeadlessAudio(uint32_t milliseconds, HeadlessListener* listener, bool kept) {
    if (source == nullptr) return;
    RenderHeadlessFrames(SpanFrames(span, milliseconds, rate), listener, kept);
}

void RenderHeadlessFrames(uint64_t frames, HeadlessListener* listener, bool kept) {
    if (source == nullptr) return;
    framesOwed += frames;
    while (frames > 0) {
        const int32_t count = frames < kSoundBlockFrames ? static_cast<int32_t>(frames) : kSoundBlockFrames;
        const int32_t fromMusic = source(block, count);
        if (listener != nullptr) listener->AudioRendered(block, count, rate);
        frames -= static_cast<uint64_t>(count);
        // Nothing changes the player during a sleep: once the music has
        // stopped, it stays stopped to the end of this one.
        if (!kept && fromMusic < count) break;
    }
}

uint64_t HeadlessSoundFrames() { return framesOwed; }

bool HostOpenAudio(int32_t frameRate, HostAudioSource frameSource) {
    if (frameRate <= 0 || frameSource == nullptr) return false;
    source = frameSource;
    rate = frameRate;
    span = SoundSpan{};
    return true;
}

void HostCloseAudio() { CloseSource(); }

// One thread renders and changes the player, so there is nothing to lock.
void HostLockAudio() {}
void HostUnlockAudio() {}
