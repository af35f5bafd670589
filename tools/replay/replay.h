#pragma once
// The replay runner: the game's own start-up and main-loop passes,
// unchanged, run by the headless host as WinMain runs them,
// driven by a script and recorded as a trace of JSON
// lines (see docs/replay.md).
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "host/headless/headless_host.h"

struct ReplayOptions {
    std::vector<HeadlessPass> script;  // one entry per pass (see tools/replay/script.h)
    uint32_t tick0 = 0;                // the tick count at program start
    std::vector<HeadlessResource> removedResources;
    std::vector<std::string> failingStages;
    std::string framesDir;    // where PNG frames go; empty: none are written
    int32_t framesEvery = 1;  // race frames N with N % framesEvery == 0 are written
    // WAV of the rendered sound; null: the sound is not kept, and rendered
    // only as far as the song plays (see HeadlessSetup::soundKept).
    std::ostream* audioOut = nullptr;
    bool audioStreamed = false;  // audioOut cannot seek: the WAV is written front to back
    // Set to why the frame pictures stopped, when one could not be written
    // (see frame_pictures.h); null: not told.
    std::string* framesLost = nullptr;
    // Called when a pass has ended, before its trace record is written; the
    // game's state (globals) is the one its frame was presented with.
    std::function<void(int32_t pass)> passEnded;
    // Called with every block of sound rendered (interleaved 16-bit stereo
    // frames at `rate`), as it is rendered during a pass's sleep; set, the
    // sound is kept as with audioOut.
    std::function<void(const int16_t* frames, int32_t frameCount, int32_t rate)> soundRendered;
};

// Runs the game once and writes its trace to `trace`; null: no trace is
// made, and nothing of it (the frames' CRCs) is worked out. Returns what
// WinMain returned. Each call starts from program-start state, so runs can
// follow one another in one process.
int32_t RunReplay(const ReplayOptions& options, std::ostream* trace);

// Whether the sound of the run fits in a WAV file (kWavMaxDataBytes), worked
// out before any of it is rendered: from the script's sleeps, which bound it,
// and when they could pass the limit, from a run that renders no sound and
// counts the frames the sound output stands for.
bool ReplaySoundFitsInWav(const ReplayOptions& options);
