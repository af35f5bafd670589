// Start-up on the headless host, from the entry of WinMain to the first
// title frame presented, and the whole run around it; and stb_image's PIC
// loader on the same embedded pictures as LoadPicture (BM_LoadAllPictures
// in gfx_bench.cpp), throughput counted in bytes of PIC data alike.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstring>

#include "platform/headless/headless_host.h"
#include "platform/message_queue.h"
#include "platform/resources.h"
#include "platform/wince.h"
#include "shell/game_globals.h"

// stb_image, PIC loader only, compiled here; its own warnings are not ours.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PIC
#define STBI_NO_STDIO
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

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
// seconds from WinMain's entry to the end of the first title pass, and
// those of the whole run.
void RunOnce(double& toFirstFrame, double& whole) {
    FirstFrameClock clock;
    HeadlessSetup setup;
    HeadlessPass title;
    title.dt = 33;
    setup.script.push_back(title);
    setup.listener = &clock;
    ResetGameGlobals();
    ResetPlatformWindow();
    UseResourceTable(EmbeddedResources());
    StartHeadlessRun(setup);
    const Clock::time_point start = Clock::now();
    const int32_t exitCode = WinMain(ProgramInstance(), nullptr, nullptr, 0);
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

// stb_image on every embedded picture, asked for 4 channels (its PIC loader
// is only safe that way); the game's pictures are all well formed.
void BM_StbLoadAllPictures(benchmark::State& state) {
    const ResourceTable table = EmbeddedResources();
    int64_t bytes = 0;
    for (uint32_t i = 0; i < table.count; ++i) {
        if (std::strcmp(table.entries[i].type, "PIC") == 0) bytes += table.entries[i].size;
    }
    for (auto _ : state) {
        for (uint32_t i = 0; i < table.count; ++i) {
            const ResourceEntry& entry = table.entries[i];
            if (std::strcmp(entry.type, "PIC") != 0) continue;
            int width = 0;
            int height = 0;
            int channels = 0;
            stbi_uc* pixels = stbi_load_from_memory(entry.bytes, static_cast<int>(entry.size), &width, &height,
                                                    &channels, 4);
            if (pixels == nullptr) state.SkipWithError("stb_image refused a picture");
            benchmark::DoNotOptimize(pixels);
            stbi_image_free(pixels);
        }
    }
    state.SetBytesProcessed(state.iterations() * bytes);
}
BENCHMARK(BM_StbLoadAllPictures);

}  // namespace
