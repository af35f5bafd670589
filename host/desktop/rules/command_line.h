#pragma once
// The desktop program's command line. Plain text handling, no SDL.
#include <cstdint>
#include <string>

constexpr int32_t kLargestScale = 10;

struct CommandLine {
    bool help;
    bool version;
    bool fullscreenGiven;  // --fullscreen or --windowed
    bool fullscreen;
    int32_t scale;  // 0 when not given
    bool mute;
    std::string recordPath;  // --record FILE: where the race is recorded too
    std::string tracePath;   // --trace FILE: the run's trace
    std::string watchPath;   // --watch FILE: a recording played instead of a race (or last, best)
    std::string error;       // empty when the command line is good
};

CommandLine ParseCommandLine(int argc, const char* const* argv);

// What --help prints: the usage, the options and the controls, and the
// places of the files kept (host/files/kept_place.h).
std::string UsageText();
