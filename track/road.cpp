// The road renderer: each screen row painted as its runs of colour, cut at
// the projected edges.
#include "track/road.h"

#include <algorithm>
#include <cstddef>

#include "core/game_globals.h"
#include "core/screen_layout.h"
#include "gfx/drawn_rows.h"
#include "gfx/pixel_paths.h"
#include "track/player_view.h"
#include "track/projection.h"
#include "track/tables.h"
#include "track/track.h"

namespace {

constexpr uint32_t kStretchLength = 40;
constexpr int32_t kRoadRows = kRoadEnd - kHorizonRow;
constexpr uint32_t kDeepestIndex = kDeepestDistance;

}  // namespace

void DrawRoad(const Track& track, const PlayerView& player) {
    const uint32_t lapPosition = player.position % LapLength;
    // The complement runs backwards with the position: off is how far ahead
    // the nearest stretch ends, and its look alternates every 40 units.
    const uint32_t ahead = ~lapPosition;
    uint32_t off = ahead % kStretchLength;
    bool marked = ahead % (2 * kStretchLength) >= kStretchLength;

    // The walk ends with the band that reaches DepthTable[300]: the game's
    // table stops at 55 rows, so the clamp to the horizon and the stop at 56
    // rows covered never fire; they guard a table that would reach it.
    int32_t bottom = kRoadEnd;
    int32_t covered = 0;
    for (;;) {
        const uint32_t index = off <= kDeepestIndex ? off : kDeepestIndex;
        int32_t top = kRoadEnd - globals.DepthTable[index];
        if (top < kHorizonRow) top = kHorizonRow;
        DrawRoadBand(track, player, bottom, top, marked);
        covered = covered + bottom - top;
        marked = !marked;
        off = off + kStretchLength;
        bottom = top;
        if (covered >= kRoadRows || index == kDeepestIndex) break;
    }
}

void DrawRoadBand(const Track& track, const PlayerView& player, int32_t bottom, int32_t top, bool marked) {
    const int16_t* edges = marked ? StripeEdges.markedEdges : StripeEdges.plainEdges;
    const uint16_t* colours = marked ? globals.StripeColors.markedColors : globals.StripeColors.plainColors;
    const int32_t n = marked ? 10 : 4;
    if (top >= bottom) return;

    const int32_t width = globals.bufferWidth;
    const PixelPaths& paths = ChosenPixelPaths();
    uint16_t* row = RowsToDraw(top, bottom);
    for (int32_t y = top; y < bottom; ++y) {
        const RowBend bend = BendOfRow(track, player.lateral, y - kHorizonRow);
        // Run i ends at edge i held to the row, the last at the row's end:
        // every run is the part of its segment that lies on the screen.
        int32_t ends[11];
        for (int32_t i = 0; i < n; ++i) ends[i] = std::clamp(BentLateralToScreen(bend, edges[i]), 0, width);
        ends[n] = width;
        paths.fillRuns(row, ends, colours, n + 1);
        row += width;
    }
}
