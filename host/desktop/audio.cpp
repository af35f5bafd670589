// Sound output: an SDL audio device at the rate the program asks for, 16-bit
// stereo. The sound follows the game's passes as it does in the replay tool
// (host/headless/): each pass's sleep renders exactly the frames its
// milliseconds of game time make (host/common/sound_span.h), in the same
// blocks, on the game's thread, so the song comes to its end, and the game
// starts it again, in the same pass as in a replay of the race.
//
// The device plays the frames from a queue about a fifth of a second deep:
// it is opened once that much of the first music has been rendered, and
// starts with it, so the output starts with the song. When the song comes
// to its end only the frames it gave are queued; the game starts it again
// on the next pass, so the restart has no gap. The queue is shallower by
// the rest of that pass each time (a pass at most), hence its depth: many
// restarts before it could run dry. When it does run dry (the game was
// late) the device waits in silence until it is that deep again; the
// song is not moved. While a recording is watched four times as fast its
// song is rendered, pass by pass, but not played; and frames that would
// take the queue beyond a second (the device stalled) are dropped. Where no
// sound device works, SDL's "dummy" driver stands in: it takes the frames
// at the same pace and discards them, silently; with no output at all the
// song is still rendered, and discarded, pass by pass.
#include <SDL.h>

#include <cstdio>
#include <vector>

#include "host/common/sound_output.h"
#include "host/common/sound_span.h"
#include "host/desktop/keep_settings.h"
#include "host/desktop/sdl_start.h"
#include "host/desktop/system_hooks.h"
#include "port/host.h"

namespace {

constexpr int32_t kChannels = 2;
constexpr int32_t kFrameBytes = kChannels * static_cast<int32_t>(sizeof(int16_t));
constexpr uint16_t kDeviceFrames = 512;
constexpr int32_t kDeepMilliseconds = 200;
constexpr int32_t kDeepestMilliseconds = 1000;

bool outputOpen = false;          // HostOpenAudio has succeeded
SDL_AudioDeviceID device = 0;     // opened with the first music
std::vector<int16_t> firstMusic;  // rendered before the device is opened
bool noDevice = false;            // not even the dummy driver's opened
bool droppedToDummy = false;
HostAudioSource source = nullptr;
int32_t frameRate = 0;
SoundSpan span;
bool filling = false;  // the queue ran dry: the device waits until it is deep again
bool held = false;
SoundLevel level = kStartSoundLevel;
int16_t block[kSoundBlockFrames * kChannels];

Uint32 QueueBytes(int32_t milliseconds) { return static_cast<Uint32>(frameRate * milliseconds / 1000 * kFrameBytes); }

// Opens a device on the audio driver SDL has chosen (or been told to use);
// frames are queued, not pulled.
SDL_AudioDeviceID OpenDevice() {
    SDL_AudioSpec wanted{};
    wanted.freq = frameRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = kChannels;
    wanted.samples = kDeviceFrames;
    wanted.callback = nullptr;
    // No changes allowed: SDL converts to the device's own format itself.
    return SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
}

// SDL's audio on a driver that works, the dummy one if need be.
bool StartAudio() {
    QuietSoundLibrary();
    if (StartSdlSubsystems(SDL_INIT_AUDIO)) return true;
    std::fprintf(stderr, "kelvarin: no sound device (%s); playing without sound\n", SDL_GetError());
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    droppedToDummy = true;
    return StartSdlSubsystems(SDL_INIT_AUDIO);
}

// The device, opened when the first music comes: on the driver SDL has
// started, on the dummy one when that driver has no device that opens.
bool OpenOutputDevice() {
    device = OpenDevice();
    if (device == 0 && !droppedToDummy) {
        std::fprintf(stderr, "kelvarin: no sound device (%s); playing without sound\n", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        if (StartSdlSubsystems(SDL_INIT_AUDIO)) device = OpenDevice();
        droppedToDummy = true;
    }
    if (device == 0) {
        std::fprintf(stderr, "kelvarin: no sound output at all: %s\n", SDL_GetError());
        noDevice = true;
    }
    return device != 0;
}

void PlayDevice() {
    if (device != 0) SDL_PauseAudioDevice(device, held || filling ? 1 : 0);
}

// The block's first `frames` (the song's) for the device, at the player's
// level; none are taken beyond the deepest queue. Before the device is
// opened, the music from its first frame on waits until the queue can be
// deep enough.
void QueueBlock(int16_t* music, int32_t frames) {
    ApplySoundLevel(music, frames * kChannels, level);
    if (device != 0) {
        if (SDL_GetQueuedAudioSize(device) >= QueueBytes(kDeepestMilliseconds)) return;
        SDL_QueueAudio(device, music, static_cast<Uint32>(frames * kFrameBytes));
        return;
    }
    if (noDevice || (frames == 0 && firstMusic.empty())) return;
    firstMusic.insert(firstMusic.end(), music, music + frames * kChannels);
    const Uint32 bytes = static_cast<Uint32>(firstMusic.size() * sizeof(int16_t));
    if (bytes < QueueBytes(kDeepMilliseconds)) return;
    if (OpenOutputDevice()) {
        SDL_QueueAudio(device, firstMusic.data(), bytes);
        PlayDevice();
    }
    firstMusic.clear();
}

}  // namespace

bool HostOpenAudio(int32_t rate, HostAudioSource newSource) {
    if (outputOpen || newSource == nullptr || rate <= 0) return false;
    if (!StartAudio()) {
        std::fprintf(stderr, "kelvarin: no sound output at all: %s\n", SDL_GetError());
        return false;
    }
    source = newSource;
    frameRate = rate;
    span = SoundSpan{};
    filling = false;
    outputOpen = true;
    return true;
}

// Closing the device waits for SDL's thread of it, which may be waiting on
// the sound server: with PulseAudio that has been seen to take from half a
// second to two. When an ending signal has come the program ends by it as
// soon as the game has ended (keep_settings.h), so the device is only
// silenced and the system closes it with the process.
void HostCloseAudio() {
    if (!outputOpen) return;
    if (GameMustEnd()) {
        if (device != 0) SDL_PauseAudioDevice(device, 1);
    } else {
        if (device != 0) SDL_CloseAudioDevice(device);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    device = 0;
    firstMusic.clear();
    noDevice = false;
    source = nullptr;
    outputOpen = false;
}

// The source runs on the game's thread only (PlayPassSound), so there is
// nothing to hold still.
void HostLockAudio() {}
void HostUnlockAudio() {}

void PlayPassSound(uint32_t milliseconds, bool heard) {
    if (source == nullptr) return;
    if (device != 0 && !filling && SDL_GetQueuedAudioSize(device) == 0) {
        filling = true;  // the queue ran dry: silence until it is deep again
        PlayDevice();
    }
    RenderSleepSound(span, milliseconds, frameRate, source, block, heard ? QueueBlock : nullptr);
    if (filling && device != 0 && SDL_GetQueuedAudioSize(device) >= QueueBytes(kDeepMilliseconds)) {
        filling = false;
        PlayDevice();
    }
}

bool SoundOutputOpen() { return outputOpen; }

void HoldSoundOutput(bool hold) {
    held = hold;
    PlayDevice();
}

SoundLevel CurrentSoundLevel() { return level; }

void SetSoundLevel(SoundLevel newLevel) { level = newLevel; }
