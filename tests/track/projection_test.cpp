// The projection from track space to the screen.
#include <gtest/gtest.h>

#include <cstdint>

#include "core/game_globals.h"
#include "tests/track/track_fixture.h"
#include "track/projection.h"

namespace {

using ProjectionTest = TrackFixture;

TEST_F(ProjectionTest, BendFactorPerRowInSinglePrecision) {
    struct Case {
        int32_t row;
        float f;
    };
    const Case cases[] = {{0, 1.0f},         {1, 0.98214287f},   {14, 0.75f}, {28, 0.5f},
                          {42, 0.24999994f}, {55, 0.017857075f}, {56, 0.0f}};
    for (const Case& c : cases) EXPECT_EQ(RowBendFactor(c.row), c.f) << "row " << c.row;
    // Just below a quarter, not a quarter rounded the other way.
    EXPECT_LT(RowBendFactor(42), 0.25f);
}

TEST_F(ProjectionTest, BendShiftTruncates) {
    // curveTotal 40 shifts row 42 by 9 columns (f just below 0.25), not 10.
    track->curveTotal = 40;
    EXPECT_EQ(BendOfRow(*track, 0, 42).centre, 9);
    // The centre of row 42: 160 + 9 + 191 * (0 - 9) / 255 = 160 + 9 - 6.
    EXPECT_EQ(LateralToScreen(*track, 0, 42, 0), 163);
    track->curveTotal = -40;
    EXPECT_EQ(BendOfRow(*track, 0, 42).centre, -9);
}

TEST_F(ProjectionTest, ExamplesOfTheRule) {
    struct Case {
        int16_t player;
        int32_t curveTotal;
        int32_t distance;
        int32_t lateral;
        int32_t row;
        int32_t column;
    };
    const Case cases[] = {
        {0, 0, 0, 230, 56, 390},
        {0, 0, 0, -230, 56, -70},
        {0, 0, -25, 230, 56, 390},
        {0, 0, -400, 0, 56, 160},
        {0, 0, 300, 230, 1, 166},
        {0, 0, 300, -230, 1, 154},
        {0, 0, 320, 230, 1, 166},
        {0, 0, 320, -230, 1, 154},
        {0, 0, 100, 230, 22, 251},
        {0, 0, 100, -230, 22, 69},
        {0, 60, 300, 230, 1, 222},
        {50, -40, 0, 0, 56, 110},
        {50, -40, -10, 0, 56, 110},
        {50, -40, 100, 0, 22, 126},
        {0, 0, 281, 0, 1, 160},
        {0, 0, 280, 0, 2, 160},
        {-100, 0, 0, -226, 56, 34},
        // Only the low 16 bits of the lateral count.
        {0, 0, 100, 65536 + 230, 22, 251},
    };
    for (const Case& c : cases) {
        track->curveTotal = c.curveTotal;
        const uint32_t position = 1000;
        const ScreenPoint point = ProjectToScreen(
            *track, c.player, position, static_cast<uint32_t>(static_cast<int32_t>(position) + c.distance), c.lateral);
        EXPECT_EQ(point.row, c.row) << "d " << c.distance << " L " << c.lateral << " P " << c.player;
        EXPECT_EQ(point.column, c.column) << "d " << c.distance << " L " << c.lateral << " P " << c.player;
    }
}

TEST_F(ProjectionTest, DistanceIsASignedDifferenceOfWholePositions) {
    // A rival just past the player's lap boundary is still 110 ahead.
    const ScreenPoint ahead = ProjectToScreen(*track, 0, 54990, 55100, 0);
    EXPECT_EQ(ahead.row, 56 - globals.DepthTable[110]);
    // An object behind, across the unsigned wrap, counts as behind.
    const ScreenPoint behind = ProjectToScreen(*track, 0, 5, 0xFFFFFFF0u, 0);
    EXPECT_EQ(behind.row, 56);
}

TEST_F(ProjectionTest, NearestRowIsOnePixelPerUnit) {
    for (int32_t lateral : {-300, -226, -1, 0, 1, 226, 300}) {
        track->curveTotal = -40;
        EXPECT_EQ(LateralToScreen(*track, 17, 56, lateral), 160 + lateral - 17) << lateral;
    }
}

TEST_F(ProjectionTest, QuotientTruncatesTowardZero) {
    // Row 55 (scale 250): -93 * 250 / 255 = -91.18 gives -91, so the column
    // is 160 - 91 = 69.
    EXPECT_EQ(LateralToScreen(*track, 0, 55, -93), 69);
    EXPECT_EQ(LateralToScreen(*track, 0, 55, 93), 251);
}

}  // namespace
