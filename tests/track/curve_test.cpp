// Curve progression along the lap and the panorama scroll.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/game_globals.h"
#include "tests/track/track_fixture.h"
#include "track/curve.h"
#include "track/tables.h"

namespace {

using CurveTest = TrackFixture;

// One change of curveIndex as the lap test saw it: the point taken, the position on that frame and
// curveTotal after it. The position runs on past LapLength, so point 1 of the second lap is found
// at LapLength + 2500.
struct Reached {
    uint32_t index;
    uint32_t position;
    int32_t total;
};

TEST_F(CurveTest, EveryPointTakesEffectWhereItLiesOverAWholeLap) {
    std::vector<Reached> reached;
    uint32_t lastIndex = track->curveIndex;
    // One unit per frame over one lap and into the next.
    for (uint32_t position = 0; position <= LapLength + 2600; ++position) {
        player.position = position;
        UpdateCurve(*track, player);
        // UpdateCurve takes at most one point a call, so steps of one unit give the exact position
        // at which each point takes effect.
        if (track->curveIndex != lastIndex) {
            reached.push_back({track->curveIndex, position, track->curveTotal});
            lastIndex = track->curveIndex;
        }
    }
    // Points 1 to 46, point 0 at the lap's last position 54999 (the exact
    // case), then points 1 to 3 of the second lap.
    ASSERT_EQ(reached.size(), 46u + 1u + 3u);
    // Entry i - 1 belongs to point i. The expected total is the running sum of the steps, so a
    // skipped or repeated point shows up here.
    int32_t total = 0;
    for (uint32_t i = 1; i < 47; ++i) {
        const Reached& step = reached[i - 1];
        total += globals.CurveList[i].step;
        EXPECT_EQ(step.index, i);
        EXPECT_EQ(step.position, globals.CurveList[i].position) << "point " << i;
        EXPECT_EQ(step.total, total) << "point " << i;
    }
    // Point 0 brings the total to 0, so nothing is carried into the next lap: point 1 gives 10
    // again.
    EXPECT_EQ(reached[46].index, 0u);
    EXPECT_EQ(reached[46].position, 54999u);
    EXPECT_EQ(reached[46].total, 0);
    EXPECT_EQ(reached[47].index, 1u);
    EXPECT_EQ(reached[47].position, LapLength + 2500);
    EXPECT_EQ(reached[47].total, 10);
}

TEST_F(CurveTest, FirstPointAt2500) {
    player.position = 2499;
    UpdateCurve(*track, player);
    EXPECT_EQ(track->curveIndex, 0u);
    EXPECT_EQ(track->curveTotal, 0);
    player.position = 2500;
    UpdateCurve(*track, player);
    EXPECT_EQ(track->curveIndex, 1u);
    EXPECT_EQ(track->curveTotal, 10);
}

TEST_F(CurveTest, LapEndFromTheLastPoint) {
    struct Case {
        uint32_t position;
        uint32_t index;
        int32_t total;
    };
    // curveTotal starts at 7 to show which cases leave it alone.
    const Case cases[] = {
        {LapLength + 30, 0, 7},  // wrapped below 2500: back to point 0, total unchanged
        {3 * LapLength + 2499, 0, 7},
        {54999, 0, 0},  // exactly on the lap's last position: point 0 reached
        {2500, 46, 7},  // between 2500 and 54998 nothing changes
        {54998, 46, 7},
        {LapLength + 2500, 46, 7},
    };
    // Both fields are set again for each case because UpdateCurve changes them.
    for (const Case& c : cases) {
        track->curveIndex = 46;
        track->curveTotal = 7;
        player.position = c.position;
        UpdateCurve(*track, player);
        EXPECT_EQ(track->curveIndex, c.index) << "position " << c.position;
        EXPECT_EQ(track->curveTotal, c.total) << "position " << c.position;
    }
}

// A taken point stays taken. At 2400 the index is still 1 and the next point waited for is the one
// at 2550, so 2500 cannot add its 10 twice.
TEST_F(CurveTest, MovingBackwardsDoesNotUndoAPoint) {
    player.position = 2500;
    UpdateCurve(*track, player);
    player.position = 2400;
    player.speed = -5;
    UpdateCurve(*track, player);
    EXPECT_EQ(track->curveIndex, 1u);
    EXPECT_EQ(track->curveTotal, 10);
    player.position = 2550;
    UpdateCurve(*track, player);
    EXPECT_EQ(track->curveIndex, 2u);
    EXPECT_EQ(track->curveTotal, 20);
}

// 2560 lies past both 2500 and 2550, yet the total reaches 20 only on the second call. The third
// finds no further point to take.
TEST_F(CurveTest, TwoPointsJumpedTogetherTakeTwoFrames) {
    player.position = 2560;
    UpdateCurve(*track, player);
    EXPECT_EQ(track->curveIndex, 1u);
    UpdateCurve(*track, player);
    EXPECT_EQ(track->curveIndex, 2u);
    EXPECT_EQ(track->curveTotal, 20);
    UpdateCurve(*track, player);
    EXPECT_EQ(track->curveIndex, 2u);
}

// The shift is speed * curveTotal / 304, for example 38 * 40 / 304 = 5.
TEST_F(CurveTest, PanoramaScrollsWithSpeedAndTheBendBeforeThisFrame) {
    struct Case {
        int8_t speed;
        int32_t curveTotal;
        float shift;
    };
    const Case cases[] = {
        {0, 40, 0.0f},          {38, 0, 0.0f},         {38, 40, 5.0f},          {38, 8, 1.0f},
        {17, -30, -1.6776315f}, {1, 60, 0.197368428f}, {-5, 20, -0.328947365f}, {37, -40, -4.86842108f},
    };
    for (const Case& c : cases) {
        track->panoramaScroll = 0.0f;
        track->curveTotal = c.curveTotal;
        // The case before left the index at 1, and from there 2500 would not reach point 1. If
        // that point were taken before the scroll, its 10 would turn the 0 of case {38, 0} into
        // 1.25.
        track->curveIndex = 0;
        player.speed = c.speed;
        // 2500 reaches point 1, which must not affect this frame's scroll.
        player.position = 2500;
        UpdateCurve(*track, player);
        EXPECT_EQ(track->panoramaScroll, c.shift) << int(c.speed) << " " << c.curveTotal;
    }
}

TEST_F(CurveTest, PanoramaScrollAccumulatesUnwrapped) {
    track->curveTotal = 50;
    track->curveIndex = 5;  // waiting for 4600, never reached below
    player.speed = 23;
    player.position = 3000;
    // Each frame adds 23 * 50 / 304, about 3.7829. The exact sum is 378.28947; the expected value
    // includes the rounding of a hundred float additions, so one multiplication or a sum in double
    // would not match.
    for (int32_t frame = 0; frame < 100; ++frame) UpdateCurve(*track, player);
    EXPECT_EQ(track->panoramaScroll, 378.289734f);
}

}  // namespace
