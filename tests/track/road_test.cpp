// The road renderer.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/game_globals.h"
#include "gfx/drawn_rows.h"
#include "tests/track/track_fixture.h"
#include "track/projection.h"
#include "track/road.h"
#include "track/tables.h"

namespace {

// The tests take a pixel of this value as not drawn, so it must differ from every colour the road
// uses.
constexpr uint16_t kUnpainted = 0xBEEF;

// Reads the painted road back from the buffer in two ways: BandLooks reduces each row to the
// colour set it used, and RunsOfRow gives the exact columns of a single row.
class RoadTest : public TrackFixture {
protected:
    // 'M' for a row painted with the marked set, 'P' for the plain set,
    // one letter per screen row from 172 to 226.
    std::string BandLooks() const {
        std::string looks;
        for (int32_t y = 172; y <= 226; ++y) {
            // The kerb colour counts for neither flag. A row with colours of both sets, or of
            // neither, becomes '?', which no expected string holds, so mixed and unpainted rows
            // fail.
            bool marked = false, plain = false;
            for (int32_t x = 0; x < 320; ++x) {
                const uint16_t value = Pixel(x, y);
                marked = marked || value == kVergeDark || value == kAsphaltDark;
                plain = plain || value == kVergeLight || value == kAsphaltLight;
            }
            looks += marked == plain ? '?' : (marked ? 'M' : 'P');
        }
        return looks;
    }

    // A run ends where the next one starts, the last one at column 319. The defaulted comparison
    // lets a whole row be checked as a vector.
    struct Run {
        int32_t start;
        uint16_t colour;
        bool operator==(const Run&) const = default;
    };

    // Equal neighbours join into one run, so a strip of no width leaves no trace and the colours
    // on its two sides merge if they are the same.
    std::vector<Run> RunsOfRow(int32_t y) const {
        std::vector<Run> runs;
        for (int32_t x = 0; x < 320; ++x) {
            if (runs.empty() || runs.back().colour != Pixel(x, y)) runs.push_back({x, Pixel(x, y)});
        }
        return runs;
    }
};

struct Band {
    int32_t top;
    int32_t bottom;  // inclusive
    char look;
};

// Row y has its letter at y - 172. A row that no band covers keeps '-', which BandLooks never
// gives, so a gap in a table cannot pass unseen.
std::string LooksOf(const std::vector<Band>& bands) {
    std::string looks(55, '-');
    for (const Band& band : bands) {
        for (int32_t y = band.top; y <= band.bottom; ++y) looks[static_cast<size_t>(y - 172)] = band.look;
    }
    return looks;
}

// Marked and plain stretches take turns, 40 units each: the look is swapped after 40 units and the
// same again after 80.
TEST_F(RoadTest, StretchesByLapPosition) {
    const std::vector<Band> atZero = {{220, 226, 'P'}, {204, 219, 'M'}, {194, 203, 'P'}, {187, 193, 'M'},
                                      {181, 186, 'P'}, {177, 180, 'M'}, {174, 176, 'P'}, {172, 173, 'M'}};
    const std::vector<Band> atSixteen = {{209, 226, 'M'}, {197, 208, 'P'}, {190, 196, 'M'}, {184, 189, 'P'},
                                         {179, 183, 'M'}, {175, 178, 'P'}, {173, 174, 'M'}, {172, 172, 'P'}};
    std::vector<Band> atForty = atZero;
    for (Band& band : atForty) band.look = band.look == 'M' ? 'P' : 'M';
    struct Case {
        uint32_t position;
        std::string looks;
    };
    // LapLength is 687 * 80 + 40, so without the wrap to the lap position the row for LapLength
    // would show the swapped look of position 40.
    const Case cases[] = {
        {0, LooksOf(atZero)},
        {16, LooksOf(atSixteen)},
        {40, LooksOf(atForty)},
        {80, LooksOf(atZero)},
        {LapLength, LooksOf(atZero)},  // the lap position counts
        {3 * LapLength + 16, LooksOf(atSixteen)},
    };
    for (const Case& c : cases) {
        ClearBuffer(kUnpainted);
        player.position = c.position;
        DrawRoad(*track, player);
        EXPECT_EQ(BandLooks(), c.looks) << "position " << c.position;
    }
}

TEST_F(RoadTest, LapEndTurnsTheNearestStretchFromMarkedToPlain) {
    // At 54999 the nearest stretch ends 16 ahead and is marked; at 0 it ends
    // 15 ahead and is plain, because 55000 is not a multiple of 80.
    player.position = 54999;
    DrawRoad(*track, player);
    const std::string before = BandLooks();
    player.position = 55000;
    DrawRoad(*track, player);
    const std::string after = BandLooks();
    // The last letter is row 226, the road row nearest the player.
    EXPECT_EQ(before.back(), 'M');
    EXPECT_EQ(after.back(), 'P');
}

// Checks the projected edges and the painted pixels apart, since edges may lie off the screen
// while runs are cut to columns 0 to 319. On the marked row 226 the first strip, -61 to -51, is
// off the left side, so the row begins with asphalt.
TEST_F(RoadTest, BoundaryColumnsAndPaintedRuns) {
    struct Case {
        int32_t y;
        bool marked;
        int32_t curveTotal;
        int16_t lateral;
        std::vector<int32_t> boundaries;
        std::vector<Run> runs;
    };
    // Edges come in pairs around a strip of kerb colour, five pairs on a marked row and two on a
    // plain one. The second edge is exclusive: the pair 157, 163 paints columns 157 to 162.
    const std::vector<Case> cases = {
        {226,
         true,
         0,
         0,
         {-61, -51, 49, 57, 157, 163, 263, 271, 371, 381},
         {{0, kAsphaltDark},
          {49, kKerb},
          {57, kAsphaltDark},
          {157, kKerb},
          {163, kAsphaltDark},
          {263, kKerb},
          {271, kAsphaltDark}}},
        {226, false, 0, 0, {-61, -51, 371, 381}, {{0, kAsphaltLight}}},
        // The centre line has no width on row 172; the lanes either side merge.
        {172,
         true,
         0,
         0,
         {154, 155, 157, 158, 160, 160, 162, 163, 165, 166},
         {{0, kVergeDark},
          {154, kKerb},
          {155, kAsphaltDark},
          {157, kKerb},
          {158, kAsphaltDark},
          {162, kKerb},
          {163, kAsphaltDark},
          {165, kKerb},
          {166, kVergeDark}}},
        // Bent to the left: the right kerb has no width.
        {172,
         false,
         -40,
         0,
         {116, 117, 128, 128},
         {{0, kVergeLight}, {116, kKerb}, {117, kAsphaltLight}, {128, kVergeLight}}},
        // Far off the road: all verge on one side or the other.
        {226, true, 0, -5000, {}, {{0, kVergeDark}}},
        {226, false, 0, -5000, {}, {{0, kVergeLight}}},
        {226, true, 0, 5000, {}, {{0, kVergeDark}}},
        {226, false, 0, 5000, {}, {{0, kVergeLight}}},
    };
    for (const Case& c : cases) {
        track->curveTotal = c.curveTotal;
        player.lateral = c.lateral;
        // The projection counts its rows from screen row 171, so screen row 226 is its row 55 and
        // 172 its row 1.
        const RowBend bend = BendOfRow(*track, player.lateral, c.y - 171);
        const int16_t* edges = c.marked ? StripeEdges.markedEdges : StripeEdges.plainEdges;
        for (size_t i = 0; i < c.boundaries.size(); ++i) {
            EXPECT_EQ(BentLateralToScreen(bend, edges[i]), c.boundaries[i]) << "row " << c.y << " edge " << i;
        }
        // The cases far off the road list no boundaries, so their edges are checked by side only:
        // all from column 320 on, or all at 0 or less. An edge at 0 is still fine, as the verge
        // then starts on the first visible column.
        if (c.lateral != 0) {
            const int32_t n = c.marked ? 10 : 4;
            for (int32_t i = 0; i < n; ++i) {
                const int32_t x = BentLateralToScreen(bend, edges[i]);
                EXPECT_TRUE(c.lateral < 0 ? x >= 320 : x <= 0) << "lateral " << c.lateral << " edge " << i;
            }
        }
        ClearBuffer(kUnpainted);
        // The bottom comes first and is exclusive, the top second, so this band is the single row
        // c.y and both neighbours must stay unpainted.
        DrawRoadBand(*track, player, c.y + 1, c.y, c.marked);
        EXPECT_EQ(RunsOfRow(c.y), c.runs) << "row " << c.y << " marked " << c.marked;
        EXPECT_EQ(Pixel(0, c.y - 1), kUnpainted);
        EXPECT_EQ(Pixel(0, c.y + 1), kUnpainted);
    }
}

// A band is empty when its bottom is equal to its top or lies above it; neither case may paint a
// row.
TEST_F(RoadTest, EmptyBandPaintsNothing) {
    ClearBuffer(kUnpainted);
    DrawRoadBand(*track, player, 200, 200, true);
    DrawRoadBand(*track, player, 199, 200, false);
    for (int32_t y = 0; y < 240; ++y) {
        for (int32_t x = 0; x < 320; ++x) ASSERT_EQ(Pixel(x, y), kUnpainted) << x << "," << y;
    }
}

TEST_F(RoadTest, PaintsExactlyRows172To226WhateverTheOffsetAndBend) {
    // The list runs to both ends of int16_t, where an offset calculated in 16 bits would overflow
    // and could leave holes in a row.
    const int16_t laterals[] = {-32768, -32000, -5000, -300, -226, 0, 113, 226, 5000, 32000, 32767};
    const int32_t bends[] = {-60, -40, 0, 30, 60};
    const uint32_t positions[] = {0, 1, 15, 39, 54999, 123457};
    for (int16_t lateral : laterals) {
        for (int32_t bend : bends) {
            for (uint32_t position : positions) {
                ClearBuffer(kUnpainted);
                const std::vector<uint16_t> before = buffer;
                // Clears the bands noted so far, so that notes from an earlier round cannot hide a
                // missing one in this round. It has to come before DrawRoad.
                TakeBandsToPresent();
                player.lateral = lateral;
                player.position = position;
                track->curveTotal = bend;
                DrawRoad(*track, player);
                // What remains are bands whose pixels changed without being noted. A band noted
                // without a change passes, since that costs only extra work.
                EXPECT_EQ(RowBandsChangedSince(before) & ~drawnRows.bandsToPresent, 0u) << "rows drawn, not noted";
                int32_t unpainted = 0;
                for (int32_t y = 172; y <= 226; ++y) {
                    for (int32_t x = 0; x < 320; ++x) unpainted += Pixel(x, y) == kUnpainted;
                }
                int32_t painted = 0;
                // Looks at the rows next to the road, two above and one below, where a band drawn
                // a row too far would show.
                for (int32_t y : {170, 171, 227}) {
                    for (int32_t x = 0; x < 320; ++x) painted += Pixel(x, y) != kUnpainted;
                }
                EXPECT_EQ(unpainted, 0) << lateral << " " << bend << " " << position;
                EXPECT_EQ(painted, 0) << lateral << " " << bend << " " << position;
            }
        }
    }
}

}  // namespace
