// A whole lap through the game's own main loop: the curve state, the scenery
// lists and the panorama scroll of every race frame, read from the trace,
// against the CurveList and the scenery layout.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/game_globals.h"
#include "port/resources.h"
#include "shell/fresh_start.h"
#include "tests/support/test_script_run.h"
#include "track/tables.h"
#include "track/track.h"

namespace {

std::string ReadLapScript() {
    std::ifstream file(KELVARIN_TRACK_LAP_SCRIPT);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The CurveList and the scenery layout, as the game builds them.
struct Layout {
    std::vector<CurvePoint> curve;
    std::vector<SceneryItem> scenery;
};

Layout BuildLayout() {
    FreshProgramStart();
    UseResourceTable(EmbeddedResources());
    auto track = std::make_unique<Track>();
    globals.trackObject = track.get();
    ConstructTrack(*track);
    LoadTrackAssets(*track);
    Layout layout;
    layout.curve.assign(globals.CurveList, globals.CurveList + globals.curveCount);
    layout.scenery.assign(track->scenery, track->scenery + globals.sceneryCount);
    ReleaseTrack(*track);
    FreshProgramStart();
    return layout;
}

TEST(FullLap, TrackStateFollowsTheLapFrameByFrame) {
    const ReplayRun run = RunTestScript(ReadLapScript());
    ASSERT_EQ(run.exitCode, 0);
    const Layout layout = BuildLayout();
    ASSERT_EQ(layout.curve.size(), 47u);
    const std::vector<const TraceRecord*> frames = run.trace.PassRecords("race");
    ASSERT_GT(frames.size(), 1500u);

    int64_t previousIndex = 0, previousTotal = 0, previousFirst = 0, previousSpeed = 0;
    double previousScroll = 0.0;
    int32_t lapStarts = 0, pointsReached = 0;
    for (const TraceRecord* frame : frames) {
        const int64_t f = frame->Int("frame");
        const uint32_t lapPosition = static_cast<uint32_t>(frame->Int("player.position")) % LapLength;
        const int64_t speed = frame->Int("player.speed");
        const int64_t index = frame->Int("track.curveIndex");
        const int64_t total = frame->Int("track.curveTotal");
        const int64_t first = frame->Int("track.firstScenery");
        const double scroll = frame->Number("track.panoramaScroll");

        // curveTotal is the sum of the steps of the points reached this lap.
        int64_t sum = 0;
        for (int64_t i = 1; i <= index; ++i) sum += layout.curve[static_cast<size_t>(i)].step;
        ASSERT_EQ(total, sum) << "frame " << f;
        // One point at a time, or back to point 0 at a new lap.
        ASSERT_TRUE(index == previousIndex || index == previousIndex + 1 || index == 0) << "frame " << f;
        if (index == previousIndex + 1) {
            ++pointsReached;
            EXPECT_GE(lapPosition, layout.curve[static_cast<size_t>(index)].position) << "frame " << f;
        }
        // The panorama stands still on a straight and at a standstill.
        if (previousTotal == 0 || previousSpeed == 0) {
            ASSERT_EQ(scroll, previousScroll) << "frame " << f;
        }

        // firstScenery only grows within a lap.
        if (first < previousFirst) {
            ++lapStarts;
            EXPECT_EQ(first, 0);
            EXPECT_LT(lapPosition, layout.scenery[0].position) << "frame " << f;
        }
        // Both lists farthest first, each item in its part of the window,
        // and every item of the window from firstScenery on listed.
        std::vector<bool> listed(layout.scenery.size(), false);
        struct ListWindow {
            const char* name;
            int32_t nearest;
            int32_t farthest;
        };
        for (const ListWindow& list :
             {ListWindow{"track.aheadList", 1, 320}, ListWindow{"track.passingList", -25, 0}}) {
            int32_t last = 1000;
            for (const int64_t entry : frame->Ints(list.name)) {
                const int32_t d =
                    static_cast<int32_t>(layout.scenery[static_cast<size_t>(entry)].position - lapPosition);
                EXPECT_GE(d, list.nearest) << list.name << " frame " << f;
                EXPECT_LE(d, list.farthest) << list.name << " frame " << f;
                EXPECT_LT(d, last) << list.name << " frame " << f;
                last = d;
                listed[static_cast<size_t>(entry)] = true;
            }
        }
        for (size_t i = static_cast<size_t>(first); i < layout.scenery.size(); ++i) {
            const int32_t d = static_cast<int32_t>(layout.scenery[i].position - lapPosition);
            if (d > 320) break;
            EXPECT_TRUE(d < -25 || listed[i]) << "item " << i << " frame " << f;
        }

        previousIndex = index;
        previousTotal = total;
        previousFirst = first;
        previousSpeed = speed;
        previousScroll = scroll;
    }
    // The script is made for the driving model: it must carry the car over
    // the lap's end (regenerate it if the driving changes).
    EXPECT_GE(frames.back()->Int("player.position"), static_cast<int64_t>(LapLength));
    EXPECT_EQ(lapStarts, 1);
    EXPECT_GE(pointsReached, 47);
}

}  // namespace
