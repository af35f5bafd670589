// kelvarin-replay: runs the game over the headless host from a script and
// writes its trace (see docs/replay.md). The exit status is what WinMain
// returned; bad use exits with 2 and writes nothing; an output that could
// not be written in full exits with 3. Every message is one line on
// standard error, the program's name first.
#include <cstdint>
#include <functional>
#include <iostream>
#include <ostream>
#include <string>

#include "host/common/shown_token.h"
#include "host/files/file_paths.h"
#include "host/files/program_arguments.h"
#include "host/files/whole_file.h"
#include "host/result/race_result.h"
#include "tools/common/output_stream.h"
#include "tools/common/tool_signals.h"
#include "tools/common/tool_text.h"
#include "tools/replay/command_line.h"
#include "tools/replay/export_resources.h"
#include "tools/replay/replay.h"
#include "tools/replay/run_progress.h"
#include "tools/replay/summary.h"
#include "tools/replay/terminal.h"
#include "tools/replay/video/video_output.h"

namespace {

constexpr int kBadUse = 2;
constexpr int kOutputLost = 3;
// The longest video written: a script of long DTs (a pass may hold 49 days)
// would otherwise write billions of frames without a word.
constexpr uint64_t kLongestVideo = uint64_t{12} * 60 * 60 * 1000;  // milliseconds
// The progress unasked (a terminal) shows only once the run has lasted
// this long, so that a short run prints nothing.
constexpr uint64_t kUnaskedProgressDelay = 1000;  // milliseconds

// "1193 hours 2 minutes".
std::string HoursAndMinutes(uint64_t milliseconds) {
    const uint64_t minutes = milliseconds / 60'000u;
    return std::to_string(minutes / 60u) + " hours " + std::to_string(minutes % 60u) + " minutes";
}

void Report(const std::string& message) { std::cerr << "kelvarin-replay: " << message << '\n'; }

int Fail(int status, const std::string& message) {
    Report(message);
    return status;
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

}  // namespace

int main(int argc, char** argv) {
    UseUtf8Arguments(argc, argv);
    HandleToolSignals();
    ReplayCommand command;
    std::string error;
    if (!ParseReplayCommandLine(argc, argv, command, error)) return Fail(kBadUse, error);
    if (command.help) return PrintToStandardOutput(kReplayHelp) ? 0 : kOutputLost;
    if (command.version) return PrintToStandardOutput(VersionText("kelvarin-replay")) ? 0 : kOutputLost;
    if (!command.exportDir.empty()) {
        return ExportResources(command.exportDir, error) ? 0 : Fail(kOutputLost, error);
    }
    if (!command.audioPath.empty() && !ReplaySoundFitsInWav(command.options)) {
        return Fail(kBadUse, command.audioPath +
                                 ": the sound of this run would outgrow the 4 GiB a WAV file holds"
                                 " (13.5 hours at 22050 Hz); nothing is written");
    }

    const ProgressForm progressForm = ChooseProgressForm(command.progress, StandardErrorIsTerminal(),
                                                         command.tracePath == "-" || command.audioPath == "-");
    ProgressTotals progressTotals{static_cast<int32_t>(command.options.script.size()), 0};
    if (!command.video.path.empty()) {
        // Shown, the progress needs the clip's frames exactly.
        const VideoLength length =
            VideoLengthOf(command.video, command.options, kLongestVideo, progressForm != ProgressForm::None);
        if (length.milliseconds > kLongestVideo) {
            return Fail(kBadUse, command.video.path + ": the video would last " + HoursAndMinutes(length.milliseconds) +
                                     ", longer than the 12 hours a video may (--to-frame takes a part of it); "
                                     "nothing is written");
        }
        progressTotals.videoFrames = length.frames;
    }

    if (!command.options.framesDir.empty()) {
        std::string reason;
        if (!MakeFolders(command.options.framesDir, reason)) {
            return Fail(kBadUse, command.options.framesDir + ": the folder cannot be made: " + reason);
        }
    }
    RunOutput audio;
    RunOutput trace;
    if (!Open(command.audioPath, audio, error)) return Fail(kBadUse, error);
    if (!Open(command.tracePath, trace, error)) {
        if (!command.audioPath.empty()) AbandonOutputFile(audio.file);
        return Fail(kBadUse, error);
    }
    VideoOutput video;
    if (!command.video.path.empty() && !video.Open(command.video, command.options, error)) {
        if (!command.audioPath.empty()) AbandonOutputFile(audio.file);
        if (!command.tracePath.empty()) AbandonOutputFile(trace.file);
        return Fail(kBadUse, error);
    }
    std::string framesLost;
    if (!command.audioPath.empty()) {
        command.options.audioOut = &audio.stream;
        command.options.audioStreamed = !audio.file.seekable;
    }
    command.options.framesLost = &framesLost;
    // The result as the game's state shows it after every pass.
    RaceResult result{};
    if (command.summary) NoteResultEveryPass(command.options, result);
    RunProgress progress(stderr, progressForm, ShownToken(command.scriptPath), progressTotals, ProgressClockMs(),
                         command.progress ? 0 : kUnaskedProgressDelay);
    if (progressForm != ProgressForm::None) {
        std::function<int64_t()> videoFrames;
        if (!command.video.path.empty()) videoFrames = [&video] { return video.Frames(); };
        ShowProgressEveryPass(command.options, progress, videoFrames);
    }
    const int exitCode = RunReplay(command.options, command.tracePath.empty() ? nullptr : &trace.stream);
    progress.Finish(ProgressClockMs());

    bool complete = true;
    if (!command.video.path.empty() && !video.Commit(error)) {
        Report(error);
        complete = false;
    }
    if (!framesLost.empty()) {
        Report(framesLost + "; no frames were written after it");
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
    if (command.summary && !PrintToStandardOutput(SummaryText(result))) {
        Report("the summary cannot be written on standard output");
        complete = false;
    }
    return complete ? exitCode : kOutputLost;
}
