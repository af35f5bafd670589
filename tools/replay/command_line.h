#pragma once
// The runner's command line:
//   kelvarin-replay SCRIPT [--trace FILE] [--frames-dir DIR] [--frames-every K]
//                   [--tick0 N] [--without pic:ID|mod:ID]... [--fail STAGE]...
//                   [--audio-out FILE.wav] [--summary] [--progress]
//                   [--video FILE [--video-scale N] [--from-frame N]
//                   [--to-frame N]]
//   kelvarin-replay --export-resources DIR
//   kelvarin-replay --help | --version
#include <string>

#include "tools/replay/replay.h"
#include "tools/replay/video/video_request.h"

// The text --help prints.
extern const char kReplayHelp[];

struct ReplayCommand {
    bool help = false;      // --help: print kReplayHelp, run nothing
    bool version = false;   // --version: print the version, run nothing
    std::string exportDir;  // set: export the resources, run nothing
    std::string scriptPath;
    std::string tracePath;  // empty: no trace; "-": standard output
    std::string audioPath;  // empty: the sound is not kept
    bool summary = false;   // --summary: the race's result on standard output
    bool progress = false;  // --progress: how far the run has come, on standard error
    VideoRequest video;     // video.path empty: no video
    ReplayOptions options;  // the script is read into options.script
};

// Reads the arguments and the script. False with a one-line message on bad
// use (without the program's name, which the caller puts first): an unknown
// option, a missing or bad value, a resource the game does not have, an
// output that is the script or another output, --summary with another
// output on standard output, a script that cannot be read
// (with the reason), a malformed script line ("FILE:LINE: ..."). Words from
// the input are shown through ShownToken.
bool ParseReplayCommandLine(int argc, const char* const* argv, ReplayCommand& command, std::string& error);
