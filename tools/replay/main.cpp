// kelvarin-replay: runs the game over the headless host from a script and
// writes its trace (see docs/replay.md). The exit status is what WinMain
// returned; bad use exits with 2 and writes no trace.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <system_error>

#include "tools/replay/command_line.h"
#include "tools/replay/export_resources.h"
#include "tools/replay/replay.h"

namespace {

constexpr int kBadUse = 2;

int Fail(const std::string& message) {
    std::cerr << message << '\n';
    return kBadUse;
}

}  // namespace

int main(int argc, char** argv) {
    ReplayCommand command;
    std::string error;
    if (!ParseReplayCommandLine(argc, argv, command, error)) return Fail(error);
    if (!command.exportDir.empty()) return ExportResources(command.exportDir, error) ? 0 : Fail(error);

    if (!command.options.framesDir.empty()) {
        std::error_code failure;
        std::filesystem::create_directories(command.options.framesDir, failure);
        if (failure) return Fail(command.options.framesDir + ": the directory cannot be made");
    }
    std::ofstream audio;
    if (!command.audioPath.empty()) {
        audio.open(command.audioPath, std::ios::binary | std::ios::trunc);
        if (!audio) return Fail(command.audioPath + ": the file cannot be written");
        command.options.audioOut = &audio;
    }
    std::ofstream traceFile;
    std::ostream discard(nullptr);
    std::ostream* trace = &discard;
    if (command.tracePath == "-") {
        trace = &std::cout;
    } else if (!command.tracePath.empty()) {
        traceFile.open(command.tracePath, std::ios::trunc);
        if (!traceFile) return Fail(command.tracePath + ": the file cannot be written");
        trace = &traceFile;
    }
    return RunReplay(command.options, *trace);
}
