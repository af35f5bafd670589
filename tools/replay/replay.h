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

#include "platform/headless/headless_host.h"

struct ReplayOptions {
    std::vector<HeadlessPass> script;  // one entry per pass (see tools/replay/script.h)
    uint32_t tick0 = 0;                // the tick count at program start
    std::vector<HeadlessResource> removedResources;
    std::vector<std::string> failingStages;
    std::string framesDir;  // where PNG frames go; empty: none are written
    int32_t framesEvery = 1;  // race frames N with N % framesEvery == 0 are written
    std::ostream* audioOut = nullptr;  // WAV of the rendered sound (seekable); null: not kept
    // Set to true when the sound outgrew what a WAV file holds (see
    // wav_writer.h) and the file stops there; null: not told.
    bool* audioCut = nullptr;
    // Called when a pass has ended, before its trace record is written; the
    // game's state (globals) is the one its frame was presented with.
    std::function<void(int32_t pass)> passEnded;
};

// Runs the game once and writes its trace. Returns what WinMain returned.
// Each call starts from program-start state, so runs can follow one another
// in one process.
int32_t RunReplay(const ReplayOptions& options, std::ostream& trace);
