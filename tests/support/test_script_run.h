#pragma once
// Runs a replay script, given as text, in this process and reads its trace:
// the glue every scenario test needs.
#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/trace.h"
#include "tools/replay/replay.h"

// The script's passes; a malformed script fails the test.
std::vector<HeadlessPass> ParseTestScript(const std::string& text);

struct ReplayRun {
    int32_t exitCode = 0;  // what WinMain returned
    std::string text;      // the trace as written
    Trace trace;
};

// options.script is replaced by the parsed script text.
ReplayRun RunTestScript(const std::string& script, ReplayOptions options = {});
// The same, with the sound it renders: the WAV file --audio-out writes.
ReplayRun RunTestScriptWithSound(const std::string& script, std::string& wav);
