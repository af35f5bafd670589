#include "host/recording/recorded_run.h"

#include <algorithm>
#include <memory>
#include <sstream>
#include <vector>

#include "core/game_globals.h"
#include "host/common/display_memory.h"
#include "host/common/frame_layout.h"
#include "host/recording/race_lead_in.h"
#include "host/recording/script_reader.h"
#include "host/trace/trace_writer.h"
#include "port/message_queue.h"
#include "port/probe.h"
#include "port/resources.h"

namespace {

constexpr uint64_t kMicrosecondsPerMillisecond = 1000;
constexpr uint64_t kFaster = 4;
// A pass waits at most a second in real time, whatever a watched
// recording's DT says (the game still sees the DT in its tick count, so the
// frames are the same): a recording cannot hold the program.
constexpr uint32_t kLongestWait = 1000;  // milliseconds
// Where a tap that waited for its pass, or a watched one, lands: the middle
// of the display (the game does not look).
constexpr int32_t kTapX = kDisplayWidth / 2;
constexpr int32_t kTapY = kDisplayHeight / 2;

GamePasses passes;
std::unique_ptr<TraceWriter> trace;
int32_t raceFrames = 0;
bool watchedFaster = false;
int32_t firstShownPass = 0;  // watching: the passes before it run at once

// The platform calls the game makes, into the trace.
class TraceProbe final : public PlatformProbe {
public:
    bool RecordsCalls() override { return true; }
    void RecordCall(const char* name, const char* members, bool hasResult, int32_t result) override {
        trace->WriteEvent(passes.Pass(), name, members, hasResult, result);
    }
    void RecordMessageBox(const char* caption, const char* text) override {
        trace->WriteMessageBox(passes.Pass(), caption, text);
    }
};
TraceProbe probe;

}  // namespace

GamePasses& RunPasses() { return passes; }

void StartLiveRun(const std::string& program, const char* host, int64_t utcSeconds) {
    RecordingHeader header;
    header.format = kRecordingFormat;
    header.program = program;
    header.host = host;
    header.date = UtcDateText(utcSeconds);
    header.resources = ResourceSetCrc(EmbeddedResources());
    passes.StartLive(header, 0);
    firstShownPass = 0;
}

std::string RecordingToKeep() { return !passes.Watching() && passes.Tapped() ? passes.Recording() : ""; }

bool StartWatchedRun(const std::string& text, const std::string& name, std::string& error) {
    std::istringstream in(text);
    std::vector<ScriptPass> script;
    RecordingHeader header;
    if (!ReadScript(in, name, script, header, error) ||
        !SameResources(header, ResourceSetCrc(EmbeddedResources()), name, error)) {
        return false;
    }
    passes.StartScript(script);
    firstShownPass = FirstShownPass(script);
    return true;
}

void TraceRun(std::ostream& out) {
    trace = std::make_unique<TraceWriter>(out);
    raceFrames = 0;
    InstallPlatformProbe(&probe);
}

void EndRunTrace(int32_t exitCode) {
    if (!trace) return;
    InstallPlatformProbe(nullptr);
    trace->WriteEnd(exitCode, passes.Pass(), raceFrames);
    trace.reset();
}

void LookAtQueue() {
    const PassStart start = passes.Look();
    if (trace && start.endedPass > 0) {
        if (globals.titleMode) {
            trace->WriteTitlePass(start.endedPass, DisplayMemory());
        } else {
            trace->WriteRacePass(start.endedPass, ++raceFrames, DisplayMemory());
        }
    }
    if (start.tap) QueueTap(kTapX, kTapY);
    if (start.quit) QueueQuit();
}

void WatchFaster(bool faster) { watchedFaster = faster; }

bool WatchingFaster() { return passes.Watching() && watchedFaster; }

bool PassShown() { return passes.Pass() >= firstShownPass; }

uint64_t PassSleepMicroseconds(uint32_t asked) {
    if (!PassShown()) return 0;
    const uint64_t milliseconds = std::min(passes.SleepFor(asked), kLongestWait);
    const uint64_t microseconds = milliseconds * kMicrosecondsPerMillisecond;
    return WatchingFaster() ? microseconds / kFaster : microseconds;
}
