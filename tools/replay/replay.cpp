// The replay runner: a fresh program start, the game's start-up and passes
// run by the headless host, and a listener that turns what the host reports
// into the trace, the frame pictures and the WAV file.
#include "tools/replay/replay.h"

#include <memory>
#include <optional>

#include "core/game_globals.h"
#include "host/common/display_memory.h"
#include "host/trace/trace_writer.h"
#include "port/resources.h"
#include "shell/fresh_start.h"
#include "shell/music.h"
#include "shell/shutdown.h"
#include "tools/replay/frame_pictures.h"
#include "tools/replay/wav_writer.h"

namespace {

class Recorder final : public HeadlessListener {
public:
    Recorder(const ReplayOptions& options, std::ostream* trace)
        : options_(options), pictures_(options.framesDir, options.framesEvery) {
        if (trace != nullptr) trace_.emplace(*trace);
        if (options.audioOut != nullptr) {
            wav_ = std::make_unique<WavWriter>(*options.audioOut,
                                               options.audioStreamed ? WavOutput::Stream : WavOutput::Seekable);
        }
    }

    void PassEnded(int32_t pass) override {
        if (options_.passEnded) options_.passEnded(pass);
        if (globals.titleMode) {
            if (trace_) trace_->WriteTitlePass(pass, DisplayMemory());
            pictures_.TitlePass();
        } else {
            ++raceFrames_;
            if (trace_) trace_->WriteRacePass(pass, raceFrames_, DisplayMemory());
            pictures_.RaceFrame(raceFrames_);
        }
    }

    void CallMade(int32_t pass, const char* name, const char* members, bool hasResult, int32_t result) override {
        if (trace_) trace_->WriteEvent(pass, name, members, hasResult, result);
    }

    void MessageBoxShown(int32_t pass, const char* caption, const char* text) override {
        if (trace_) trace_->WriteMessageBox(pass, caption, text);
    }

    void AudioRendered(const int16_t* frames, int32_t frameCount, int32_t rate) override {
        if (wav_) wav_->Append(frames, frameCount, rate);
        if (options_.soundRendered) options_.soundRendered(frames, frameCount, rate);
    }

    void Finish(int32_t exitCode, int32_t passes) {
        if (trace_) trace_->WriteEnd(exitCode, passes, raceFrames_);
        if (wav_) wav_->Finish();
        if (options_.framesLost != nullptr) *options_.framesLost = pictures_.Error();
    }

private:
    const ReplayOptions& options_;
    std::optional<TraceWriter> trace_;  // none: no trace
    FramePictures pictures_;
    std::unique_ptr<WavWriter> wav_;
    int32_t raceFrames_ = 0;
};

}  // namespace

int32_t RunReplay(const ReplayOptions& options, std::ostream* trace) {
    Recorder recorder(options, trace);
    HeadlessSetup setup;
    setup.script = options.script;
    setup.tick0 = options.tick0;
    setup.removedResources = options.removedResources;
    setup.failingStages = options.failingStages;
    setup.listener = &recorder;
    setup.soundKept = options.audioOut != nullptr || options.soundRendered != nullptr;

    FreshProgramStart();
    UseResourceTable(EmbeddedResources());
    StartHeadlessRun(setup);
    const int32_t exitCode = RunHeadlessProgram();
    const int32_t passes = HeadlessPassNumber();
    EndHeadlessRun();
    // After a failed start-up the process would end and hand everything back
    // to the system; here the shutdown does that, unrecorded, so that the
    // next run in this process starts clean.
    if (exitCode != 0) ShutdownGame();
    recorder.Finish(exitCode, passes);
    return exitCode;
}

bool ReplaySoundFitsInWav(const ReplayOptions& options) {
    constexpr uint64_t kMaxFrames = kWavMaxDataBytes / kWavBytesPerFrame;
    // The output opens at the music's rate during a pass's drain, so the
    // sleeps of all the script's passes bound the frames.
    constexpr uint64_t kMaxMilliseconds = kMaxFrames * 1000u / static_cast<uint64_t>(kMusicMixRate);
    uint64_t milliseconds = 0;
    for (const HeadlessPass& pass : options.script) {
        milliseconds += pass.dt;
        if (milliseconds > kMaxMilliseconds) break;
    }
    if (milliseconds <= kMaxMilliseconds) return true;
    ReplayOptions counting = options;
    counting.audioOut = nullptr;
    counting.framesDir.clear();
    counting.framesLost = nullptr;
    counting.passEnded = nullptr;
    counting.soundRendered = nullptr;
    RunReplay(counting, nullptr);
    return HeadlessSoundFrames() <= kMaxFrames;
}
