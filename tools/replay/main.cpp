// kelvarin-replay: runs the game over the headless host from a script and
// writes its trace (see docs/replay.md). The exit status is what WinMain
// returned; bad use exits with 2 and writes no trace; a trace or WAV file
// that could not be written in full exits with 3.
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <ostream>
#include <string>
#include <system_error>

#include "tools/common/output_file.h"
#include "tools/common/output_stream.h"
#include "tools/replay/command_line.h"
#include "tools/replay/export_resources.h"
#include "tools/replay/replay.h"

namespace {

constexpr int kBadUse = 2;
constexpr int kOutputLost = 3;

int Fail(const std::string& message) {
    std::cerr << message << '\n';
    return kBadUse;
}

// One output of the run: its file and the stream the runner writes to it.
struct RunOutput {
    OutputFile file;
    OutputFileBuffer buffer{file};
    std::ostream stream{&buffer};
};

// Opens `path` unless it is empty; false with a message on bad use.
bool Open(const std::string& path, RunOutput& output, std::string& error) {
    return path.empty() || OpenOutputFile(path, output.file, error);
}

// Finishes an opened output; false with its message when any of it was lost.
bool Commit(const std::string& path, RunOutput& output, std::string& error) {
    if (path.empty()) return true;
    output.stream.flush();
    return CommitOutputFile(output.file, error);
}

void Report(const std::string& message) {
    std::cerr << "kelvarin-replay: " << message << '\n';
}

}  // namespace

int main(int argc, char** argv) {
    ReplayCommand command;
    std::string error;
    if (!ParseReplayCommandLine(argc, argv, command, error)) return Fail(error);
    if (command.help) {
        std::fputs(kReplayHelp, stdout);
        return std::fflush(stdout) == 0 && std::ferror(stdout) == 0 ? 0 : kOutputLost;
    }
    if (!command.exportDir.empty()) return ExportResources(command.exportDir, error) ? 0 : Fail(error);

    if (!command.options.framesDir.empty()) {
        std::error_code failure;
        std::filesystem::create_directories(command.options.framesDir, failure);
        if (failure) return Fail(command.options.framesDir + ": the directory cannot be made");
    }
    RunOutput audio;
    RunOutput trace;
    if (!Open(command.audioPath, audio, error)) return Fail(error);
    if (!Open(command.tracePath, trace, error)) {
        if (!command.audioPath.empty()) AbandonOutputFile(audio.file);
        return Fail(error);
    }
    bool audioCut = false;
    if (!command.audioPath.empty()) command.options.audioOut = &audio.stream;
    command.options.audioCut = &audioCut;
    std::ostream discard(nullptr);
    const int exitCode = RunReplay(command.options, command.tracePath.empty() ? discard : trace.stream);

    bool complete = true;
    if (audioCut) {
        Report(command.audioPath + ": the sound outgrew the 4 GiB a WAV file holds; the file ends there");
        complete = false;
    }
    if (!Commit(command.audioPath, audio, error)) {
        Report(error);
        complete = false;
    }
    if (!Commit(command.tracePath, trace, error)) {
        Report(error);
        complete = false;
    }
    return complete ? exitCode : kOutputLost;
}
