// The track's lookup tables: depth of each distance ahead, lateral scale of
// each road row, the road band colours and the bends of the lap. The two
// numeric tables are computed in single precision, one rounded operation at
// a time, so that they come out the same on every machine.
#include "track/tables.h"

#include "core/game_globals.h"
#include "track/road.h"

namespace {

// The single-precision value nearest to 0.99.
constexpr float kFarScale = 0.99f;

struct DepthSegment {
    int32_t first;
    int32_t last;
    int32_t lowRow;
    int32_t highRow;
};

// Each segment spans about 20 distances; the rows they cover shrink from 11
// to 1, which compresses the far road toward the horizon.
constexpr DepthSegment kDepthSegments[] = {
    {0, 20, 0, 10},     {21, 40, 11, 18},   {41, 60, 19, 25},   {61, 80, 26, 30},   {81, 100, 31, 34},
    {101, 120, 35, 37}, {121, 140, 38, 40}, {141, 160, 41, 43}, {161, 180, 44, 46}, {181, 200, 47, 48},
    {201, 220, 49, 50}, {221, 240, 51, 52}, {241, 260, 53, 53}, {261, 280, 54, 54}, {281, 300, 55, 55},
};

// The bends of one lap, in order of position; the steps add up to 0.
constexpr CurvePoint kCurvePoints[] = {
    {0, 0},       {2500, 10},  {2550, 10},   {2600, 10},   {4500, -10},  {4550, -10},  {4600, -10},  {6650, -20},
    {6720, -20},  {8800, 10},  {10050, 10},  {10150, 10},  {10250, 10},  {12800, 20},  {12900, 10},  {14000, 10},
    {14070, 10},  {14150, 10}, {16400, -20}, {16500, -20}, {16600, -20}, {20000, -20}, {20070, -20}, {20900, 20},
    {21170, 20},  {21300, 20}, {21470, 30},  {23000, -20}, {23100, -20}, {23300, -20}, {23400, -30}, {25500, 20},
    {25600, 20},  {30000, 5},  {30150, 5},   {30300, 5},   {30450, 5},   {39000, -10}, {39200, -10}, {42000, -5},
    {42100, -10}, {42150, -5}, {42200, -5},  {42250, -5},  {50000, 10},  {50100, 10},  {50200, 10},
};

}  // namespace

void BuildDepthSegment(int32_t first, int32_t last, int32_t lowRow, int32_t highRow) {
    const float n = static_cast<float>(last - first + 1);
    const float m = static_cast<float>(highRow - lowRow + 1);
    if (first > last) return;
    const float inv = 1.0f / n;
    for (int32_t i = 0; i <= last - first; ++i) {
        const float along = static_cast<float>(i) * inv;
        const float rows = along * m;
        globals.DepthTable[first + i] = static_cast<uint8_t>(lowRow + static_cast<int32_t>(rows));
    }
}

void AddCurvePoint(uint32_t position, int8_t step) {
    // The list has a fixed capacity; a point beyond it is dropped.
    if (globals.curveCount >= kCurveListCapacity) return;
    globals.CurveList[globals.curveCount] = CurvePoint{position, step};
    globals.curveCount = globals.curveCount + 1;
}

void BuildDepthTable() {
    for (const DepthSegment& segment : kDepthSegments) {
        BuildDepthSegment(segment.first, segment.last, segment.lowRow, segment.highRow);
    }
}

// (1 - (1 - r u) v) 255: from 0.01 of full width at the horizon to the whole
// width on the nearest row.
void BuildRowScaleTable() {
    for (int32_t r = 0; r <= kNearestRoadRow; ++r) {
        const float along = static_cast<float>(r) * kRowStep;
        const float toNearest = 1.0f - along;
        const float shrink = toNearest * kFarScale;
        const float fraction = 1.0f - shrink;
        const float scale = fraction * 255.0f;
        globals.RowScaleTable[r] = static_cast<uint8_t>(static_cast<uint32_t>(scale));
    }
}

void FillStripeColors() {
    const StripeColorSet colors = {
        {kVergeDark, kKerb, kAsphaltDark, kKerb, kAsphaltDark, kKerb, kAsphaltDark, kKerb, kAsphaltDark, kKerb,
         kVergeDark},
        {kVergeLight, kKerb, kAsphaltLight, kKerb, kVergeLight},
    };
    globals.StripeColors = colors;
}

void BuildCurveList() {
    for (const CurvePoint& point : kCurvePoints) AddCurvePoint(point.position, point.step);
}
