// One whole race frame: keys, every update, the drawing of the road, HUD,
// scenery, rivals and the player's car, and the rotated presentation into the
// headless display, with the game's pictures. Beside it, for scale, a plain
// memcpy of the bytes a frame writes: the 320 x 240 BackBuffer and the
// 240 x 320 display, 2 bytes a pixel each, as two block copies.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "bench/bench_display.h"
#include "cars/player_car.h"
#include "cars/rival_field.h"
#include "platform/headless/headless_host.h"
#include "platform/host.h"
#include "platform/key_assignment.h"
#include "platform/resources.h"
#include "core/game_globals.h"
#include "shell/race_frame.h"
#include "track/track.h"

namespace {

constexpr size_t kBufferBytes = 320 * 240 * 2;
constexpr size_t kRaceFrameBytes = kBufferBytes + kHeadlessDisplayBytes;
// A stretch of race replayed again and again: full throttle from the start,
// weaving through the field, so that rivals, scenery and bends all come up.
constexpr int32_t kStretchFrames = 1500;

HeadlessSetup StretchScript() {
    HeadlessSetup setup;
    for (int32_t frame = 0; frame < kStretchFrames; ++frame) {
        HeadlessPass pass;
        pass.dt = 33;
        pass.accelerate = true;
        pass.steerLeft = (frame / 60) % 3 == 1;
        pass.steerRight = (frame / 60) % 3 == 2;
        setup.script.push_back(pass);
    }
    return setup;
}

// The game as start-up leaves it on the 240 x 320 display, and a copy of its
// race state at the start to go back to.
struct RaceScene {
    RaceScene() {
        ResetGameGlobals();
        UseResourceTable(EmbeddedResources());
        UseHeadlessDisplay(frame.data());
        globals.keySteerLeft = kLandscapeLeftKey;
        globals.keySteerRight = kLandscapeRightKey;
        globals.keyAccelerate = kAccelerateKey;
        globals.trackObject = track.get();
        globals.playerCar = car.get();
        globals.rivalField = field.get();
        ConstructTrack(*track);
        ConstructPlayerCar(*car);
        ConstructRivalField(*field);
        loaded = LoadTrackAssets(*track) && LoadPlayerCar(*car) && LoadRivalField(*field);
        startTrack = *track;
        startCar = *car;
        startField = *field;
        Restart();
    }
    ~RaceScene() {
        EndHeadlessRun();
        ReleaseTrack(*track);
        ReleasePlayerCar(*car);
        ReleaseRivalField(*field);
        ResetGameGlobals();
    }
    void Restart() {
        *track = startTrack;
        *car = startCar;
        *field = startField;
        globals.raceClockStarted = false;
        globals.msAccumulator = 0;
        StartHeadlessRun(script);
        framesLeft = kStretchFrames;
    }
    // One pass of the race as the main loop makes it: the sleep ends the
    // previous pass, the input poll begins the next with its keys.
    void RunFrame() {
        Sleep(33);
        HostPollInput();
        RunRaceFrame();
        --framesLeft;
    }

    std::vector<uint16_t> frame = std::vector<uint16_t>(320 * 240);
    std::unique_ptr<Track> track = std::make_unique<Track>();
    std::unique_ptr<PlayerCar> car = std::make_unique<PlayerCar>();
    std::unique_ptr<RivalField> field = std::make_unique<RivalField>();
    Track startTrack;
    PlayerCar startCar;
    RivalField startField;
    HeadlessSetup script = StretchScript();
    int32_t framesLeft = 0;
    bool loaded = false;
};

void BM_RunRaceFrame(benchmark::State& state) {
    auto scene = std::make_unique<RaceScene>();
    if (!scene->loaded) state.SkipWithError("the game's pictures did not load");
    for (auto _ : state) {
        if (scene->framesLeft == 0) {
            state.PauseTiming();
            scene->Restart();
            state.ResumeTiming();
        }
        scene->RunFrame();
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(kRaceFrameBytes));
}
BENCHMARK(BM_RunRaceFrame);

// The two areas a frame writes, copied as two blocks.
void BM_CopyRaceFrameBytes(benchmark::State& state) {
    std::vector<uint8_t> bufferSource(kBufferBytes, 0x5A);
    std::vector<uint8_t> bufferTarget(kBufferBytes);
    std::vector<uint8_t> displaySource(kHeadlessDisplayBytes, 0xA5);
    std::vector<uint8_t> displayTarget(kHeadlessDisplayBytes);
    for (auto _ : state) {
        std::memcpy(bufferTarget.data(), bufferSource.data(), kBufferBytes);
        std::memcpy(displayTarget.data(), displaySource.data(), kHeadlessDisplayBytes);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(kRaceFrameBytes));
}
BENCHMARK(BM_CopyRaceFrameBytes);

}  // namespace
