// Sound output: an SDL audio device at the rate the program asks for, 16-bit
// stereo, fed from the program's source on the game's own thread between
// passes (FeedSoundOutput), about a tenth of a second ahead of what is heard.
// The device is opened with the first frames of music, so the output starts
// with the song, not with silence; when the song comes to its end only the
// frames it gave are queued, and the game starts it again on its next pass,
// long before the queue runs dry, so the restart has no gap. Where no sound
// device works, SDL's "dummy" driver stands in: it takes the frames at the
// same pace and discards them, silently.
#include "platform/sdl/audio/audio.h"

#include <SDL.h>

#include <cstdio>

#include "platform/host.h"
#include "platform/sdl/audio/quiet_alsa.h"
#include "platform/sdl/system/sdl_start.h"

namespace {

constexpr int32_t kChannels = 2;
constexpr int32_t kFrameBytes = kChannels * static_cast<int32_t>(sizeof(int16_t));
constexpr uint16_t kDeviceFrames = 512;
constexpr int32_t kBlockFrames = 512;
constexpr int32_t kAheadMilliseconds = 100;

bool outputOpen = false;       // HostOpenAudio has succeeded
SDL_AudioDeviceID device = 0;  // opened with the first music
bool droppedToDummy = false;
HostAudioSource source = nullptr;
int32_t frameRate = 0;
bool held = false;
SoundLevel level = kStartSoundLevel;
int16_t block[kBlockFrames * kChannels];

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
    QuietAlsa();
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
        source = nullptr;  // the music stays where it is
    }
    return device != 0;
}

void PlayDevice(bool play) {
    if (device != 0) SDL_PauseAudioDevice(device, play ? 0 : 1);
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
    outputOpen = true;
    return true;
}

void HostCloseAudio() {
    if (!outputOpen) return;
    if (device != 0) SDL_CloseAudioDevice(device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    device = 0;
    source = nullptr;
    outputOpen = false;
}

// The source runs on the game's thread only (FeedSoundOutput), so there is
// nothing to hold still.
void HostLockAudio() {}
void HostUnlockAudio() {}

void FeedSoundOutput() {
    if (source == nullptr) return;
    const Uint32 ahead = static_cast<Uint32>(frameRate * kAheadMilliseconds / 1000 * kFrameBytes);
    while (device == 0 || SDL_GetQueuedAudioSize(device) < ahead) {
        const int32_t music = source(block, kBlockFrames);
        if (music <= 0) break;
        const bool opening = device == 0;
        if (opening && !OpenOutputDevice()) break;
        const int32_t frames = music < kBlockFrames ? music : kBlockFrames;
        ApplySoundLevel(block, frames * kChannels, level);
        SDL_QueueAudio(device, block, static_cast<Uint32>(frames * kFrameBytes));
        if (opening) PlayDevice(!held);
        if (frames < kBlockFrames) break;  // the song has stopped or ended
    }
}

bool SoundOutputOpen() { return outputOpen; }

void HoldSoundOutput(bool hold) {
    held = hold;
    PlayDevice(!hold);
}

SoundLevel CurrentSoundLevel() { return level; }

void SetSoundLevel(SoundLevel newLevel) { level = newLevel; }
