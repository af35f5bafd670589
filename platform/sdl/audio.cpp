// Sound output: an SDL audio device at the rate the program asks for, 16-bit
// stereo, whose thread pulls the frames from the program's source. Where no
// sound device works, SDL's "dummy" driver stands in: it pulls the frames at
// the same pace and discards them, so the music keeps its timing, silently.
#include <SDL.h>

#include <cstdio>
#include <cstring>

#include "platform/host.h"
#include "platform/sdl/sdl_start.h"

namespace {

constexpr int32_t kChannels = 2;
constexpr uint16_t kBufferFrames = 1024;

SDL_AudioDeviceID device = 0;
HostAudioSource source = nullptr;

void PullFrames(void*, Uint8* stream, int length) {
    // Whatever the source leaves unwritten stays silent.
    std::memset(stream, 0, static_cast<size_t>(length));
    const int32_t frameBytes = kChannels * static_cast<int32_t>(sizeof(int16_t));
    source(reinterpret_cast<int16_t*>(stream), length / frameBytes);
}

// Opens a device on the audio driver SDL has chosen (or been told to use).
SDL_AudioDeviceID OpenDevice(int32_t rate) {
    if (!StartSdlSubsystems(SDL_INIT_AUDIO)) return 0;
    SDL_AudioSpec wanted{};
    wanted.freq = rate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = kChannels;
    wanted.samples = kBufferFrames;
    wanted.callback = PullFrames;
    // No changes allowed: SDL converts to the device's own format itself.
    const SDL_AudioDeviceID opened = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (opened == 0) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return opened;
}

}  // namespace

bool HostOpenAudio(int32_t rate, HostAudioSource newSource) {
    if (device != 0 || newSource == nullptr || rate <= 0) return false;
    source = newSource;
    device = OpenDevice(rate);
    if (device == 0) {
        std::fprintf(stderr, "kelvarin: no sound device (%s); playing without sound\n", SDL_GetError());
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        device = OpenDevice(rate);
    }
    if (device == 0) {
        std::fprintf(stderr, "kelvarin: no sound output at all: %s\n", SDL_GetError());
        source = nullptr;
        return false;
    }
    SDL_PauseAudioDevice(device, 0);
    return true;
}

void HostCloseAudio() {
    if (device == 0) return;
    SDL_CloseAudioDevice(device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    device = 0;
    source = nullptr;
}

void HostLockAudio() {
    if (device != 0) SDL_LockAudioDevice(device);
}

void HostUnlockAudio() {
    if (device != 0) SDL_UnlockAudioDevice(device);
}
