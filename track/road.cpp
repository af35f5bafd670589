// The road renderer: one FillRect per colour segment per screen row.
#include "track/road.h"

#include "cars/player_car.h"
#include "gfx/back_buffer.h"
#include "core/game_globals.h"
#include "core/screen_layout.h"
#include "track/projection.h"
#include "track/tables.h"
#include "track/track.h"

namespace {

constexpr uint32_t kStretchLength = 40;
constexpr int32_t kRoadRows = kRoadEnd - kHorizonRow;
constexpr uint32_t kDeepestIndex = kDeepestDistance;

void FillRowSegment(int32_t left, int32_t right, int32_t y, uint16_t colour) {
    const Rect rect{left, y, right, y + 1};
    FillRect(rect, colour);
}

}  // namespace

void DrawRoad(const Track& track) {
    const uint32_t lapPosition = globals.playerCar->position % LapLength;
    // The complement runs backwards with the position: off is how far ahead
    // the nearest stretch ends, and its look alternates every 40 units.
    const uint32_t ahead = ~lapPosition;
    uint32_t off = ahead % kStretchLength;
    bool marked = ahead % (2 * kStretchLength) >= kStretchLength;

    // The walk ends with the band that reaches DepthTable[300]: the game's table stops at 55 rows, so the
    // clamp to the horizon and the stop at 56 rows covered never fire; they guard a table that would reach it.
    int32_t bottom = kRoadEnd;
    int32_t covered = 0;
    for (;;) {
        const uint32_t index = off <= kDeepestIndex ? off : kDeepestIndex;
        int32_t top = kRoadEnd - globals.DepthTable[index];
        if (top < kHorizonRow) top = kHorizonRow;
        DrawRoadBand(track, bottom, top, marked);
        covered = covered + bottom - top;
        marked = !marked;
        off = off + kStretchLength;
        bottom = top;
        if (covered >= kRoadRows || index == kDeepestIndex) break;
    }
}

void DrawRoadBand(const Track& track, int32_t bottom, int32_t top, bool marked) {
    const int16_t* edges = marked ? StripeEdges.markedEdges : StripeEdges.plainEdges;
    const uint16_t* colours = marked ? globals.StripeColors.markedColors : globals.StripeColors.plainColors;
    const int32_t n = marked ? 10 : 4;
    if (top >= bottom) return;

    const int32_t width = globals.bufferWidth;
    for (int32_t y = top; y < bottom; ++y) {
        const RowBend bend = BendOfRow(track, y - kHorizonRow);
        int32_t x[10];
        for (int32_t i = 0; i < n; ++i) x[i] = BentLateralToScreen(bend, edges[i]);

        if (x[0] > 0) FillRowSegment(0, x[0] < width ? x[0] : width, y, colours[0]);
        for (int32_t i = 1; i < n; ++i) {
            const int32_t left = x[i - 1] > 0 ? x[i - 1] : 0;
            const int32_t right = x[i] < width ? x[i] : width;
            if (right > left) FillRowSegment(left, right, y, colours[i]);
        }
        if (x[n - 1] < width) FillRowSegment(x[n - 1] > 0 ? x[n - 1] : 0, width, y, colours[n]);
    }
}
