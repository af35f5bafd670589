// The lookup tables the Track's construction builds.
#include <gtest/gtest.h>

#include <cstdint>

#include "core/game_globals.h"
#include "tests/track/track_fixture.h"
#include "track/tables.h"

namespace {

using TablesTest = TrackFixture;

// DepthTable as runs: value, first index, last index.
struct DepthRun {
    uint8_t value;
    int32_t first;
    // Inclusive: the run {10, 20, 20} is a single entry.
    int32_t last;
};

// The runs join without gaps from distance 0 to 300. Near the player a value covers about two
// distances, at the far end twenty, so distant items share a row.
constexpr DepthRun kDepthRuns[] = {
    {0, 0, 1},      {1, 2, 3},      {2, 4, 5},      {3, 6, 7},      {4, 8, 9},      {5, 10, 11},    {6, 12, 13},
    {7, 14, 15},    {8, 16, 17},    {9, 18, 19},    {10, 20, 20},   {11, 21, 23},   {12, 24, 25},   {13, 26, 28},
    {14, 29, 30},   {15, 31, 33},   {16, 34, 35},   {17, 36, 38},   {18, 39, 40},   {19, 41, 43},   {20, 44, 46},
    {21, 47, 49},   {22, 50, 52},   {23, 53, 55},   {24, 56, 58},   {25, 59, 60},   {26, 61, 64},   {27, 65, 68},
    {28, 69, 72},   {29, 73, 76},   {30, 77, 80},   {31, 81, 85},   {32, 86, 90},   {33, 91, 95},   {34, 96, 100},
    {35, 101, 107}, {36, 108, 114}, {37, 115, 120}, {38, 121, 127}, {39, 128, 134}, {40, 135, 140}, {41, 141, 147},
    {42, 148, 154}, {43, 155, 160}, {44, 161, 167}, {45, 168, 174}, {46, 175, 180}, {47, 181, 190}, {48, 191, 200},
    {49, 201, 210}, {50, 211, 220}, {51, 221, 230}, {52, 231, 240}, {53, 241, 260}, {54, 261, 280}, {55, 281, 300},
};

// Scale by road row, from the farthest row 0 to the nearest row 56, growing by 4 or 5 per row. At
// distance 60 the depth value is 25, which gives row 56 - 25 = 31 and scale 142.
constexpr uint8_t kRowScales[57] = {
    2,   7,   11,  16,  20,  25,  29,  34,  38,  43,  47,  52,  56,  61,  65,  70,  74,  79,  83,
    88,  92,  97,  101, 106, 110, 115, 119, 124, 128, 133, 137, 142, 146, 151, 155, 160, 164, 169,
    173, 178, 182, 187, 191, 196, 200, 205, 209, 214, 218, 223, 227, 232, 236, 241, 245, 250, 255,
};

// CurveList: position, step, curveTotal once the point is reached.
struct CurveRow {
    uint32_t position;
    int8_t step;
    // Running sum of the steps. The bend from 2500 to 2600 builds up to 30, and the points from
    // 4500 to 4600 take it back to 0. The last row is 0 as well, so the lap ends straight.
    int32_t total;
};

constexpr CurveRow kCurveRows[47] = {
    {0, 0, 0},         {2500, 10, 10},   {2550, 10, 20},   {2600, 10, 30},    {4500, -10, 20},   {4550, -10, 10},
    {4600, -10, 0},    {6650, -20, -20}, {6720, -20, -40}, {8800, 10, -30},   {10050, 10, -20},  {10150, 10, -10},
    {10250, 10, 0},    {12800, 20, 20},  {12900, 10, 30},  {14000, 10, 40},   {14070, 10, 50},   {14150, 10, 60},
    {16400, -20, 40},  {16500, -20, 20}, {16600, -20, 0},  {20000, -20, -20}, {20070, -20, -40}, {20900, 20, -20},
    {21170, 20, 0},    {21300, 20, 20},  {21470, 30, 50},  {23000, -20, 30},  {23100, -20, 10},  {23300, -20, -10},
    {23400, -30, -40}, {25500, 20, -20}, {25600, 20, 0},   {30000, 5, 5},     {30150, 5, 10},    {30300, 5, 15},
    {30450, 5, 20},    {39000, -10, 10}, {39200, -10, 0},  {42000, -5, -5},   {42100, -10, -15}, {42150, -5, -20},
    {42200, -5, -25},  {42250, -5, -30}, {50000, 10, -20}, {50100, 10, -10},  {50200, 10, 0},
};

TEST_F(TablesTest, DepthTableRunsAsListed) {
    int32_t covered = 0;
    for (const DepthRun& run : kDepthRuns) {
        for (int32_t d = run.first; d <= run.last; ++d) {
            EXPECT_EQ(globals.DepthTable[d], run.value) << "distance " << d;
            ++covered;
        }
    }
    // Checks the listing itself: a run left out would make the count fall short of the 301
    // distances from 0 to 300.
    EXPECT_EQ(covered, 301);
}

TEST_F(TablesTest, RowScaleTableAsListed) {
    for (int32_t r = 0; r < 57; ++r) EXPECT_EQ(globals.RowScaleTable[r], kRowScales[r]) << "row " << r;
}

TEST_F(TablesTest, DepthSegmentWithLastBeforeFirstWritesNothing) {
    // 99 is larger than any value in the table, so a write by the calls below would show. The
    // changes do not reach other tests, as SetUp constructs the Track and its tables anew.
    globals.DepthTable[10] = 99;
    globals.DepthTable[11] = 99;
    globals.DepthTable[12] = 99;
    // The arguments are first index, last index, lowRow and highRow. The first call ends two
    // entries before its start, and the second just one, the nearest case to a valid segment.
    BuildDepthSegment(12, 10, 3, 7);
    BuildDepthSegment(11, 10, 3, 7);
    EXPECT_EQ(globals.DepthTable[10], 99);
    EXPECT_EQ(globals.DepthTable[11], 99);
    EXPECT_EQ(globals.DepthTable[12], 99);
    // A single-entry segment writes its lowRow.
    BuildDepthSegment(11, 11, 3, 7);
    EXPECT_EQ(globals.DepthTable[11], 3);
}

TEST_F(TablesTest, CurveListHoldsTheLapsBendsWithTheirTotals) {
    ASSERT_EQ(globals.curveCount, 47u);
    int32_t total = 0;
    for (int32_t i = 0; i < 47; ++i) {
        const CurvePoint& point = globals.CurveList[i];
        EXPECT_EQ(point.position, kCurveRows[i].position) << "point " << i;
        EXPECT_EQ(point.step, kCurveRows[i].step) << "point " << i;
        // Point 0 is the start of the lap with step 0, so leaving it out does not change the sum.
        if (i > 0) total += point.step;
        EXPECT_EQ(total, kCurveRows[i].total) << "point " << i;
    }
    // The slot after the last point is still zero.
    EXPECT_EQ(globals.CurveList[47].position, 0u);
}

TEST_F(TablesTest, CurveListKeepsToItsCapacity) {
    // Construction has already added 47 points, so 153 of these fit and the other 147 must be
    // dropped.
    for (int32_t i = 0; i < 300; ++i) AddCurvePoint(60000, 1);
    EXPECT_EQ(globals.curveCount, 200u);
    EXPECT_EQ(globals.CurveList[199].position, 60000u);
    // A write past the list would land here. The expected value is 0 because this test loads no
    // layout.
    EXPECT_EQ(globals.sceneryCount, 0);  // the field after the list is untouched
}

TEST_F(TablesTest, StripeColorsAndFontEdges) {
    // Both lists read the same from either end, so a stripe looks alike on its left and right
    // side.
    const uint16_t marked[11] = {0x19E0, 0xC638, 0x528A, 0xC638, 0x528A, 0xC638,
                                 0x528A, 0xC638, 0x528A, 0xC638, 0x19E0};
    const uint16_t plain[5] = {0x2A82, 0xC638, 0x630C, 0xC638, 0x2A82};
    for (int32_t i = 0; i < 11; ++i) EXPECT_EQ(globals.StripeColors.markedColors[i], marked[i]) << i;
    for (int32_t i = 0; i < 5; ++i) EXPECT_EQ(globals.StripeColors.plainColors[i], plain[i]) << i;

    // Eleven edges bound ten glyphs, each reaching from its own edge to the next: the second spans
    // columns 10 to 18. The last edge, 98, equals the width of the font image.
    const uint8_t edges[11] = {0, 10, 18, 27, 37, 48, 58, 68, 78, 88, 98};
    for (int32_t d = 0; d < 11; ++d) EXPECT_EQ(track->fontEdges[d], edges[d]) << d;
}

TEST_F(TablesTest, ConstructionLeavesAnEmptyTrackAtTheStart) {
    EXPECT_EQ(track->aheadList[0], kSceneryListEnd);
    EXPECT_EQ(track->passingList[0], kSceneryListEnd);
    // Only the first slot holds the end marker. The rest are 0, which is itself a valid item
    // index, so it is the marker that makes the list empty.
    EXPECT_EQ(track->aheadList[1], 0);
    EXPECT_EQ(track->firstScenery, 0);
    EXPECT_EQ(track->curveIndex, 0u);
    EXPECT_EQ(track->curveTotal, 0);
    EXPECT_EQ(track->panoramaScroll, 0.0f);
    EXPECT_EQ(track->seconds, 0);
    EXPECT_EQ(track->minutes, 0);
    for (const SpriteStrip& strip : track->sceneryStrips) {
        EXPECT_EQ(strip.images, nullptr);
        EXPECT_EQ(strip.count, 0);
    }
    EXPECT_EQ(track->panoramaImage.pixels, nullptr);
    EXPECT_EQ(track->gaugeRect.right, 0);
}

}  // namespace
