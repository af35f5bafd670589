// The track's share of a race frame: the road, the HUD with the panorama and
// the bottom strip, drawn with the game's pictures on a bend. Compare with
// BM_CopyFrameBytes (a memcpy of one 320 x 240 x 2-byte frame), which runs
// in the same program.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "bench/bench_display.h"
#include "core/game_globals.h"
#include "port/resources.h"
#include "shell/fresh_start.h"
#include "track/hud.h"
#include "track/player_view.h"
#include "track/road.h"
#include "track/track.h"

namespace {

// A loaded Track and a player on a bend, with a 320 x 240 BackBuffer.
struct TrackScene {
    TrackScene() {
        FreshProgramStart();
        UseResourceTable(EmbeddedResources());
        UseHeadlessDisplay(frame.data());
        globals.trackObject = &track;
        ConstructTrack(track);
        loaded = LoadTrackAssets(track);
        player.position = 14200;
        player.lateral = -40;
        player.speed = 38;
        player.carsAhead = 17;
        track.curveTotal = 60;
        track.panoramaScroll = 500.5f;
        track.minutes = 1;
        track.seconds = 23;
    }
    ~TrackScene() {
        ReleaseTrack(track);
        FreshProgramStart();
    }

    std::vector<uint16_t> frame = std::vector<uint16_t>(320 * 240);
    Track track;
    PlayerView player{};
    bool loaded = false;
};

void BM_DrawTrackFrame(benchmark::State& state) {
    TrackScene scene;
    if (!scene.loaded) state.SkipWithError("the track's pictures did not load");
    for (auto _ : state) {
        DrawHud(scene.track, scene.player);
        DrawRoad(scene.track, scene.player);
        DrawDashboard(scene.track);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DrawTrackFrame);

void BM_DrawRoad(benchmark::State& state) {
    TrackScene scene;
    for (auto _ : state) {
        DrawRoad(scene.track, scene.player);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DrawRoad);

}  // namespace
