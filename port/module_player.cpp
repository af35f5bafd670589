// The module player over libopenmpt. A song renders at the output's rate in
// chunks of a fixed size, which the host's buffers are filled from; when it
// reaches its end the rest of the buffer is silence and the song counts as
// finished until it is started again.
//
// libopenmpt's samples depend on the sizes of the blocks it is asked for: a
// voice that a new note takes over fades out, and what the fade leaves is let
// go at the end of the block being read. Reading it always in the same chunks,
// from the start of the song or of a seek, makes the song's samples the same
// whatever the sizes of the host's buffers.
#include "port/module_player.h"

#include <libopenmpt/libopenmpt.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>

#include "port/host.h"

// Frames libopenmpt renders at a time.
constexpr int32_t kChunkFrames = 2048;

struct FMUSIC_MODULE {
    openmpt_module* module;
    int32_t orderCount;
    bool playing;
    bool finished;
    bool muted;
    // The chunk last rendered (stereo frames) and how far it has been used.
    int32_t chunkFrames;
    int32_t chunkUsed;
    int16_t chunk[2 * kChunkFrames];
};

namespace {

// Shared with the output's source: changed only under the audio lock.
FMUSIC_MODULE* playingSong = nullptr;
int32_t outputRate = 0;
bool outputOpen = false;

constexpr int32_t kFullVolume = 256;

// Whatever is not rendered from the song is silence; the answer is how many
// frames the song gave, heard or muted.
int32_t RenderSong(int16_t* frames, int32_t frameCount) {
    if (frameCount <= 0) return 0;
    int32_t rendered = 0;
    FMUSIC_MODULE* song = playingSong;
    if (song != nullptr && song->playing) {
        while (rendered < frameCount) {
            if (song->chunkUsed == song->chunkFrames) {
                const size_t count =
                    openmpt_module_read_interleaved_stereo(song->module, outputRate, kChunkFrames, song->chunk);
                if (count == 0) {
                    song->playing = false;
                    song->finished = true;
                    break;
                }
                song->chunkFrames = static_cast<int32_t>(count);
                song->chunkUsed = 0;
            }
            const int32_t taken = std::min(song->chunkFrames - song->chunkUsed, frameCount - rendered);
            std::memcpy(frames + 2 * rendered, song->chunk + 2 * song->chunkUsed,
                        static_cast<size_t>(taken) * 2 * sizeof(int16_t));
            song->chunkUsed += taken;
            rendered += taken;
        }
    }
    const int32_t heard = song != nullptr && song->muted ? 0 : rendered;
    std::memset(frames + 2 * heard, 0, static_cast<size_t>(frameCount - heard) * 2 * sizeof(int16_t));
    return rendered;
}

}  // namespace

void ResetModulePlayer() {
    CloseModuleOutput();
    playingSong = nullptr;
    outputRate = 0;
}

bool OpenModuleOutput(int32_t rate) {
    if (outputOpen) CloseModuleOutput();
    if (rate <= 0) return false;
    // The source reads these only once the output is open.
    outputRate = rate;
    playingSong = nullptr;
    outputOpen = HostOpenAudio(rate, RenderSong);
    return outputOpen;
}

void CloseModuleOutput() {
    if (!outputOpen) return;
    HostLockAudio();
    playingSong = nullptr;
    HostUnlockAudio();
    HostCloseAudio();
    outputOpen = false;
}

bool ModuleOutputOpen() { return outputOpen; }

FMUSIC_MODULE* LoadModule(const void* bytes, size_t size) {
    // Play the song once, and at its end stop rather than fade out, so that
    // "finished" means the song has reached its last row. No dither: the
    // same song renders the same samples every time.
    const openmpt_module_initial_ctl ctls[] = {{"play.at_end", "stop"}, {"dither", "0"}, {nullptr, nullptr}};
    openmpt_module* module = openmpt_module_create_from_memory2(
        bytes, size, openmpt_log_func_silent, nullptr, openmpt_error_func_ignore, nullptr, nullptr, nullptr, ctls);
    if (module == nullptr) return nullptr;
    FMUSIC_MODULE* song =
        new (std::nothrow) FMUSIC_MODULE{module, openmpt_module_get_num_orders(module), false, false, false, 0, 0, {}};
    if (song == nullptr || song->orderCount <= 0 || openmpt_module_set_repeat_count(module, 0) == 0) {
        delete song;
        openmpt_module_destroy(module);
        return nullptr;
    }
    return song;
}

void FreeModule(FMUSIC_MODULE* song) {
    HostLockAudio();
    if (playingSong == song) playingSong = nullptr;
    HostUnlockAudio();
    openmpt_module_destroy(song->module);
    delete song;
}

void StartModule(FMUSIC_MODULE* song) {
    HostLockAudio();
    if (playingSong != nullptr && playingSong != song) playingSong->playing = false;
    playingSong = song;
    song->playing = true;
    song->finished = false;
    HostUnlockAudio();
}

void StopModule(FMUSIC_MODULE* song) {
    HostLockAudio();
    song->playing = false;
    if (playingSong == song) playingSong = nullptr;
    HostUnlockAudio();
}

bool ModuleFinished(FMUSIC_MODULE* song) {
    HostLockAudio();
    const bool finished = song->finished;
    HostUnlockAudio();
    return finished;
}

bool SeekModule(FMUSIC_MODULE* song, int32_t order) {
    if (order < 0 || order >= song->orderCount) return false;
    HostLockAudio();
    openmpt_module_set_position_order_row(song->module, order, 0);
    // The chunks start again from the new place.
    song->chunkFrames = 0;
    song->chunkUsed = 0;
    HostUnlockAudio();
    return true;
}

void SetModuleVolume(FMUSIC_MODULE* song, int32_t volume) {
    const int32_t level = volume < 0 ? 0 : (volume > kFullVolume ? kFullVolume : volume);
    // An amplitude ratio of level / 256, in millibel.
    const int32_t millibel =
        level == 0 ? 0
                   : static_cast<int32_t>(std::lround(2000.0 * std::log10(static_cast<double>(level) / kFullVolume)));
    HostLockAudio();
    song->muted = level == 0;
    openmpt_module_set_render_param(song->module, OPENMPT_MODULE_RENDER_MASTERGAIN_MILLIBEL, millibel);
    HostUnlockAudio();
}

void SetModuleSeparation(FMUSIC_MODULE* song, int32_t percent) {
    HostLockAudio();
    openmpt_module_set_render_param(song->module, OPENMPT_MODULE_RENDER_STEREOSEPARATION_PERCENT, percent);
    HostUnlockAudio();
}
