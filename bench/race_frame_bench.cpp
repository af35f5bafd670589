// Whole race frames: keys, every update, the drawing of the road, HUD,
// scenery, rivals and the player's car, and the rotated presentation into the
// headless display, with the game's pictures. Two stretches of race are
// replayed: one weaving at full throttle (rivals come up now and then), and
// one from the starting grid through the field (rivals close by most of the
// time). Beside them, for scale, a plain memcpy of the bytes a frame writes:
// the 320 x 240 BackBuffer and the 240 x 320 display, 2 bytes a pixel each,
// as two block copies. Then each drawing step alone, repeated on one frame
// in the field.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "bench/bench_display.h"
#include "cars/driving.h"
#include "cars/player_car.h"
#include "cars/player_drawing.h"
#include "cars/rival_behaviour.h"
#include "cars/rival_drawing.h"
#include "cars/rival_field.h"
#include "core/game_globals.h"
#include "core/game_random.h"
#include "gfx/back_buffer.h"
#include "gfx/drawn_rows.h"
#include "host/common/frame_layout.h"
#include "host/headless/headless_host.h"
#include "port/host.h"
#include "port/key_assignment.h"
#include "port/resources.h"
#include "shell/fresh_start.h"
#include "shell/race_frame.h"
#include "track/curve.h"
#include "track/hud.h"
#include "track/road.h"
#include "track/scenery.h"
#include "track/track.h"

namespace {

constexpr size_t kBufferBytes = 320 * 240 * 2;
constexpr size_t kRaceFrameBytes = kBufferBytes + kDisplayBytes;

// The game as start-up leaves it on the 240 x 320 display, and a copy of its
// race state at the start to go back to.
struct RaceScene {
    RaceScene() {
        FreshProgramStart();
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
        FreshProgramStart();
    }
    void Restart() {
        *track = startTrack;
        *car = startCar;
        *field = startField;
        globals.raceClockStarted = false;
        globals.msAccumulator = 0;
        // A collision kicks the car to a side drawn from the game's random
        // numbers: every round of the script draws the same sides.
        ResetGameRandom();
        StartHeadlessRun(script);
        framesLeft = static_cast<int32_t>(script.script.size());
    }
    // One pass of the race as the main loop makes it: the sleep ends the
    // previous pass, the host begins the next with its keys.
    void RunFrame() {
        Sleep(33);
        BeginHeadlessPass();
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
    HeadlessSetup script;
    int32_t framesLeft = 0;
    bool loaded = false;
};

// Full throttle from the start, weaving through the field, so that rivals,
// scenery and bends all come up.
HeadlessSetup WeavingScript(RaceScene&) {
    HeadlessSetup setup;
    for (int32_t frame = 0; frame < 1500; ++frame) {
        HeadlessPass pass;
        pass.dt = 33;
        pass.accelerate = true;
        pass.steerLeft = (frame / 60) % 3 == 1;
        pass.steerRight = (frame / 60) % 3 == 2;
        setup.script.push_back(pass);
    }
    return setup;
}

// The starting grid, then on the road at full throttle, on the line of the
// nearest rival ahead so as to run into the field and push through it. The
// keys are chosen by running the game's own driving, rival and curve steps
// on them, so that they drive the car the replay will see.
HeadlessSetup FieldScript(RaceScene& scene) {
    HeadlessSetup setup;
    ResetGameRandom();
    for (int32_t frame = 0; frame < 240; ++frame) {
        const PlayerCar& car = *scene.car;
        int32_t line = 0;
        int32_t nearest = 320;
        for (const Rival& rival : scene.field->rivals) {
            const int32_t ahead = static_cast<int32_t>(rival.position - car.position);
            if (ahead >= 0 && ahead < nearest) {
                nearest = ahead;
                line = std::clamp<int32_t>(rival.lateral, -150, 150);
            }
        }
        const int32_t wanted = std::clamp((line - car.lateral) / 8 + scene.track->curveTotal / 4, -20, 20);
        const int8_t steer = static_cast<int8_t>(car.slide < wanted - 2 ? 2 : car.slide > wanted + 2 ? -2 : 0);
        HeadlessPass pass;
        pass.dt = 33;
        pass.accelerate = true;
        pass.steerLeft = steer < 0;
        pass.steerRight = steer > 0;
        setup.script.push_back(pass);
        UpdatePlayerCar(*scene.car, steer, 1);
        UpdateRivals(*scene.field);
        UpdateCurve(*scene.track, ViewOfPlayer(*scene.car));
    }
    return setup;
}

// Rivals in one visibility list, and of those the ones within 100 units
// (scale index 9 and up: the near pictures).
void CountRivals(const RivalField& field, const PlayerCar& car, const uint8_t* list, int64_t& listed, int64_t& near) {
    for (int32_t entry = 0; entry < 33 && list[entry] != kRivalListEnd; ++entry) {
        ++listed;
        const int32_t ahead = static_cast<int32_t>(field.rivals[list[entry]].position - car.position);
        if (RivalScaleIndex(ahead) >= 9) ++near;
    }
}

// A scene loaded and set at the start of the script `makeScript` makes for it.
std::unique_ptr<RaceScene> StartScene(benchmark::State& state, HeadlessSetup (*makeScript)(RaceScene& scene)) {
    auto scene = std::make_unique<RaceScene>();
    if (!scene->loaded) state.SkipWithError("the game's pictures did not load");
    scene->script = makeScript(*scene);
    scene->Restart();
    return scene;
}

// Replays the scene's script once, untimed, to tell how many rivals its
// frames draw, then times its frames round and round.
void TimeRaceFrames(benchmark::State& state, HeadlessSetup (*makeScript)(RaceScene& scene)) {
    auto scene = StartScene(state, makeScript);
    int64_t frames = 0;
    int64_t listed = 0;
    int64_t near = 0;
    while (scene->framesLeft > 0) {
        scene->RunFrame();
        ++frames;
        CountRivals(*scene->field, *scene->car, scene->field->aheadList, listed, near);
        CountRivals(*scene->field, *scene->car, scene->field->alongsideList, listed, near);
    }
    scene->Restart();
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
    state.counters["rivals"] = static_cast<double>(listed) / static_cast<double>(frames);
    state.counters["near_rivals"] = static_cast<double>(near) / static_cast<double>(frames);
}

void BM_RunRaceFrame(benchmark::State& state) { TimeRaceFrames(state, WeavingScript); }
BENCHMARK(BM_RunRaceFrame);

void BM_RunRaceFrameInTheField(benchmark::State& state) { TimeRaceFrames(state, FieldScript); }
BENCHMARK(BM_RunRaceFrameInTheField);

// The two areas a frame writes, copied as two blocks.
void BM_CopyRaceFrameBytes(benchmark::State& state) {
    std::vector<uint8_t> bufferSource(kBufferBytes, 0x5A);
    std::vector<uint8_t> bufferTarget(kBufferBytes);
    std::vector<uint8_t> displaySource(kDisplayBytes, 0xA5);
    std::vector<uint8_t> displayTarget(kDisplayBytes);
    for (auto _ : state) {
        std::memcpy(bufferTarget.data(), bufferSource.data(), kBufferBytes);
        std::memcpy(displayTarget.data(), displaySource.data(), kDisplayBytes);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(kRaceFrameBytes));
}
BENCHMARK(BM_CopyRaceFrameBytes);

// The road alone on each frame of the field script in turn: the run lengths
// change from frame to frame as they do in a race, where repeating one frame
// lets the processor learn every branch of it.
void BM_DrawRoadAcrossFrames(benchmark::State& state) {
    auto scene = StartScene(state, FieldScript);
    std::vector<Track> tracks;
    std::vector<PlayerView> players;
    while (scene->framesLeft > 0) {
        scene->RunFrame();
        tracks.push_back(*scene->track);
        players.push_back(ViewOfPlayer(*scene->car));
    }
    size_t frame = 0;
    for (auto _ : state) {
        DrawRoad(tracks[frame], players[frame]);
        benchmark::ClobberMemory();
        frame = (frame + 1) % tracks.size();
    }
}
BENCHMARK(BM_DrawRoadAcrossFrames);

// The drawing steps of a race frame, each timed alone on the frame the
// field script reaches after kStepFrame passes (rivals near and far, the
// player's car among them).
constexpr int32_t kStepFrame = 100;

void DrawRivalLists(RaceScene& scene) {
    DrawRivals(*scene.field, scene.field->aheadList);
    DrawRivals(*scene.field, scene.field->alongsideList);
}
void DrawSceneryLists(RaceScene& scene) {
    DrawSceneryList(*scene.track, ViewOfPlayer(*scene.car), scene.track->aheadList);
    DrawSceneryList(*scene.track, ViewOfPlayer(*scene.car), scene.track->passingList);
}

struct DrawStep {
    const char* name;
    void (*draw)(RaceScene& scene);
};

const DrawStep kDrawSteps[] = {
    // Repeated on one frame, the HUD leaves its panel and panorama in place;
    // after a drawing noted over the whole BackBuffer it copies them whole,
    // as on a frame where scenery reached over the panel.
    {"BM_RaceStep/DrawHud", [](RaceScene& scene) { DrawHud(*scene.track, ViewOfPlayer(*scene.car)); }},
    {"BM_RaceStep/DrawHudCopyingAll",
     [](RaceScene& scene) {
         NoteRowsDrawn(0, globals.bufferHeight);
         DrawHud(*scene.track, ViewOfPlayer(*scene.car));
     }},
    {"BM_RaceStep/DrawRoad", [](RaceScene& scene) { DrawRoad(*scene.track, ViewOfPlayer(*scene.car)); }},
    {"BM_RaceStep/DrawSceneryLists", DrawSceneryLists},
    {"BM_RaceStep/DrawRivalLists", DrawRivalLists},
    {"BM_RaceStep/DrawPlayerCar", [](RaceScene& scene) { DrawPlayerCar(*scene.car); }},
    {"BM_RaceStep/DrawDashboard", [](RaceScene& scene) { DrawDashboard(*scene.track); }},
    // The whole turn; a race frame presents only the bands drawn on it.
    {"BM_RaceStep/PresentFrame",
     [](RaceScene&) {
         NoteRowsDrawn(0, globals.bufferHeight);
         PresentFrame();
     }},
};

void TimeDrawStep(benchmark::State& state, const DrawStep& step) {
    auto scene = StartScene(state, FieldScript);
    for (int32_t pass = 0; pass < kStepFrame; ++pass) scene->RunFrame();
    for (auto _ : state) {
        step.draw(*scene);
        benchmark::ClobberMemory();
    }
}

const bool kDrawStepsRegistered = [] {
    for (const DrawStep& step : kDrawSteps) benchmark::RegisterBenchmark(step.name, TimeDrawStep, step);
    return true;
}();

}  // namespace
