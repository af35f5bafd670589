// Start-up on the headless host, from the start-up's entry to the first
// title frame presented, and the whole run around it.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>

#include "core/game_globals.h"
#include "host/headless/headless_host.h"
#include "port/message_queue.h"
#include "port/resources.h"
#include "port/wince.h"
#include "shell/fresh_start.h"

namespace {

using Clock = std::chrono::steady_clock;

// Notes the moment the first pass (the first title frame) has ended.
class FirstFrameClock final : public HeadlessListener {
public:
    void PassEnded(int32_t pass) override {
        if (pass == 1) firstFrame = Clock::now();
    }
    void CallMade(int32_t, const char*, const char*, bool, int32_t) override {}
    void MessageBoxShown(int32_t, const char*, const char*) override {}
    void AudioRendered(const int16_t*, int32_t, int32_t) override {}

    Clock::time_point firstFrame;
};

// One run of the program: start-up, one title pass, shutdown. Returns the
// seconds from the start-up's entry to the end of the first title pass, and
// those of the whole run.
void RunOnce(double& toFirstFrame, double& whole) {
    FirstFrameClock clock;
    HeadlessSetup setup;
    HeadlessPass title;
    title.dt = 33;
    setup.script.push_back(title);
    setup.listener = &clock;
    FreshProgramStart();
    UseResourceTable(EmbeddedResources());
    StartHeadlessRun(setup);
    const Clock::time_point start = Clock::now();
    const int32_t exitCode = RunHeadlessProgram();
    const Clock::time_point end = Clock::now();
    EndHeadlessRun();
    benchmark::DoNotOptimize(exitCode);
    toFirstFrame = std::chrono::duration<double>(clock.firstFrame - start).count();
    whole = std::chrono::duration<double>(end - start).count();
}

// Timed to the end of the first title pass, or to the end of the whole run.
void BM_Startup(benchmark::State& state, bool wholeRun) {
    for (auto _ : state) {
        double toFirstFrame = 0;
        double whole = 0;
        RunOnce(toFirstFrame, whole);
        state.SetIterationTime(wholeRun ? whole : toFirstFrame);
    }
}
BENCHMARK_CAPTURE(BM_Startup, ToFirstTitleFrame, false)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Startup, WholeRunWithOneTitleFrame, true)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
