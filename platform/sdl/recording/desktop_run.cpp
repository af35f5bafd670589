/*
 * Carries one set of passes through a desktop run. StartDesktopRun fills it from a recording or
 * starts it live, LookAtQueue asks it what to queue for the game and traces the pass that has
 * ended, and FinishDesktopRun closes the trace and keeps the recording. Platform calls reach the
 * same trace through a probe, stamped with the current pass. The options, passes and trace are
 * shared by the whole file, so StartDesktopRun has to run before the rest.
 */
#include "platform/sdl/recording/desktop_run.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <memory>
#include <sstream>

#include "core/game_globals.h"
#include "platform/display_memory.h"
#include "platform/frame_layout.h"
#include "platform/kept_file/kept_file.h"
#include "platform/message_queue.h"
#include "platform/probe.h"
#include "platform/recording/script_reader.h"
#include "platform/resources.h"
#include "platform/trace/trace_writer.h"

namespace {

// A recording of many hours is still a few megabytes.
constexpr size_t kLargestRecording = size_t{64} << 20;
constexpr uint64_t kMicrosecondsPerMillisecond = 1000;
constexpr uint64_t kFaster = 4;
// Where a tap that waited for its pass, or a watched one, lands: the middle
// of the display (the game does not look).
constexpr int32_t kTapX = kDisplayWidth / 2;
constexpr int32_t kTapY = kDisplayHeight / 2;

GamePasses passes;
DesktopRunOptions run;
std::ofstream traceFile;
std::unique_ptr<TraceWriter> trace;
// Race passes traced so far; without a trace it stays 0.
int32_t raceFrames = 0;
bool watchedFaster = false;

// The platform calls the game makes, into the trace.
class TraceProbe final : public PlatformProbe {
public:
    bool RecordsCalls() override { return true; }
    void RecordCall(const char* name, const char* members, bool hasResult, int32_t result) override {
        // Uses the trace unchecked: the probe is installed only after the trace exists and removed
        // before its end line.
        trace->WriteEvent(passes.Pass(), name, members, hasResult, result);
    }
    void RecordMessageBox(const char* caption, const char* text) override {
        trace->WriteMessageBox(passes.Pass(), caption, text);
    }
};
TraceProbe probe;

std::string StateFilePath(const char* name) {
    return XdgFilePath(std::getenv("XDG_STATE_HOME"), std::getenv("HOME"), ".local/state",
                       (std::string("kelvarin/") + name).c_str());
}

// A failed write is reported and the program goes on, so one path that cannot be written does not
// stop the next from being tried.
void Keep(const std::string& path, const std::string& text) {
    std::string problem;
    if (!WriteKeptFile(path, text, problem)) {
        std::fprintf(stderr, "kelvarin: the race is not recorded: %s\n", problem.c_str());
    }
}

bool ReadWatched(const std::string& path, std::string& error) {
    std::string text;
    std::string problem;
    // A failure with no problem text means the file is missing, hence the wording chosen below.
    if (!ReadKeptFile(path, kLargestRecording, "recording", text, problem)) {
        error = path + ": " + (problem.empty() ? "no such file" : problem);
        return false;
    }
    std::istringstream in(text);
    std::vector<ScriptPass> script;
    RecordingHeader header;
    // ReadScript has to come first, as it fills the header whose resource checksum is then
    // compared; a recording made with other resources is refused.
    if (!ReadScript(in, path, script, header, error) ||
        !SameResources(header, ResourceSetCrc(EmbeddedResources()), path, error)) {
        return false;
    }
    passes.StartScript(script);
    return true;
}

RecordingHeader LiveHeader() {
    RecordingHeader header;
    header.format = kRecordingFormat;
    header.program = "kelvarin " + run.version;
    header.host = "desktop";
    header.date = UtcDateText(static_cast<int64_t>(std::time(nullptr)));
    header.resources = ResourceSetCrc(EmbeddedResources());
    return header;
}

}  // namespace

bool StartDesktopRun(const DesktopRunOptions& options, std::string& error) {
    run = options;
    if (!run.watchPath.empty()) {
        if (!ReadWatched(run.watchPath, error)) return false;
    } else {
        passes.StartLive(LiveHeader(), 0);
    }
    if (!run.tracePath.empty()) {
        traceFile.open(run.tracePath, std::ios::binary | std::ios::trunc);
        if (!traceFile) {
            error = run.tracePath + ": cannot be written";
            return false;
        }
        trace = std::make_unique<TraceWriter>(traceFile);
        InstallPlatformProbe(&probe);
    }
    return true;
}

void KeepRecording() {
    // A watched run is not written out again, and a live run without a tap never reached a race.
    if (passes.Watching() || !passes.Tapped()) return;  // no race, nothing to keep
    const std::string recording = passes.Recording();
    Keep(StateFilePath("last-race.txt"), recording);
    if (!run.recordPath.empty()) Keep(run.recordPath, recording);
}

void KeepBestRace() {
    if (!passes.Watching() && passes.Tapped()) Keep(StateFilePath("best-race.txt"), passes.Recording());
}

void FinishDesktopRun(int32_t exitCode) {
    if (trace) {
        // Taken out first, so that no platform call can add an event after the end line.
        InstallPlatformProbe(nullptr);
        trace->WriteEnd(exitCode, passes.Pass(), raceFrames);
        traceFile.close();
        // Closing flushes what is still buffered, so a full disk may only show here.
        if (!traceFile) std::fprintf(stderr, "kelvarin: %s: cannot be written\n", run.tracePath.c_str());
    }
    KeepRecording();
}

GamePasses& RunPasses() { return passes; }

void LookAtQueue() {
    const PassStart start = passes.Look();
    // An ended pass of 0 means there is none to write. The display still holds that pass's
    // picture, as the game has not yet drawn the next.
    if (trace && start.endedPass > 0) {
        if (globals.titleMode) {
            trace->WriteTitlePass(start.endedPass, DisplayMemory());
        } else {
            // Counted up before use, so the first race pass is frame 1; title passes leave the
            // count alone.
            trace->WriteRacePass(start.endedPass, ++raceFrames, DisplayMemory());
        }
    }
    if (start.tap) QueueTap(kTapX, kTapY);
    if (start.quit) QueueQuit();
}

void WatchFaster(bool faster) { watchedFaster = faster; }

// The key's state is remembered in a live run too, but has no effect there.
bool WatchingFaster() { return passes.Watching() && watchedFaster; }

uint64_t PassSleepMicroseconds(uint32_t asked) {
    // Worked in microseconds so that the quarter keeps its fraction: a sleep of 25 ms becomes
    // 25000, then 6250, where whole milliseconds would give 6.
    const uint64_t microseconds = passes.SleepFor(asked) * kMicrosecondsPerMillisecond;
    return WatchingFaster() ? microseconds / kFaster : microseconds;
}
