#pragma once
// The module player behind the music library's calls: songs loaded into
// libopenmpt, and the sound output that plays one of them. The output's
// source runs whenever the host wants frames (on the desktop on the audio
// thread); everything it shares with the calls below changes only under the
// host's audio lock.
#include <cstddef>
#include <cstdint>

#include "port/modmusic.h"

// No song and no output, as at a program start. An output left open is
// closed first.
void ResetModulePlayer();

// Opens the host's sound output at `rate` frames a second (16-bit stereo);
// an output already open is closed first.
bool OpenModuleOutput(int32_t rate);
// Closes the output; no song plays any more.
void CloseModuleOutput();
bool ModuleOutputOpen();

// A song from a block of module bytes, set to play once and stop at its
// end; null when the bytes are not a module.
FMUSIC_MODULE* LoadModule(const void* bytes, size_t size);
// Stops the song if it is playing and frees it.
void FreeModule(FMUSIC_MODULE* song);

// The song becomes the one the output plays, from where it stands.
void StartModule(FMUSIC_MODULE* song);
void StopModule(FMUSIC_MODULE* song);
// True once the output has rendered the song to its end.
bool ModuleFinished(FMUSIC_MODULE* song);
// Moves to row 0 of order `order`; false when there is no such order.
bool SeekModule(FMUSIC_MODULE* song, int32_t order);
// Level: 0 is silence, 256 full level (0 dB); in between an amplitude ratio.
void SetModuleVolume(FMUSIC_MODULE* song, int32_t volume);
// Stereo separation in percent: 0 mono, 100 the module's full panning.
void SetModuleSeparation(FMUSIC_MODULE* song, int32_t percent);
