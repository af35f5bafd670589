// Scenery visibility lists and their drawing.
#include "track/scenery.h"

#include <cstdlib>

#include "core/game_globals.h"
#include "core/screen_layout.h"
#include "gfx/back_buffer.h"
#include "track/player_view.h"
#include "track/projection.h"
#include "track/tables.h"
#include "track/track.h"

namespace {

// The window: items from 25 units behind the player to 320 ahead.
constexpr int32_t kWindowAhead = 320;
constexpr int32_t kLeftBehind = -26;
// A list holds its entries and the end mark.
constexpr int32_t kListEntries = sizeof(Track::aheadList) / sizeof(uint16_t) - 1;
// Scenery stands this far sideways from the road centre.
constexpr int32_t kRoadsideOffset = 230;

void DrawCopy(const Image& picture, int32_t left, int32_t top) {
    Rect rect{0, 0, picture.width, picture.height};
    int32_t x = left;
    int32_t y = top;
    if (ClipToBuffer(rect, x, y)) KeyedBlit(picture, rect, x, y);
}

void SortByDepth(uint16_t* list, int32_t count) {
    if (count > 0) std::qsort(list, static_cast<size_t>(count), sizeof(uint16_t), CompareSceneryDepth);
}

}  // namespace

void UpdateSceneryVisibility(Track& track, const PlayerView& player) {
    const uint32_t lapPosition = player.position % LapLength;
    // A new lap has begun: scan again from the first item.
    if (globals.sceneryCount > 0 && lapPosition < track.scenery[0].position) track.firstScenery = 0;

    int32_t aheadCount = 0;
    int32_t passingCount = 0;
    for (int32_t i = track.firstScenery; i < globals.sceneryCount; ++i) {
        const int32_t d = static_cast<int32_t>(track.scenery[i].position - lapPosition);
        if (d > kWindowAhead) break;
        if (d <= kLeftBehind) {
            track.firstScenery = track.firstScenery + 1;
        } else if (d > 0) {
            if (aheadCount < kListEntries) track.aheadList[aheadCount++] = static_cast<uint16_t>(i);
        } else {
            if (passingCount < kListEntries) track.passingList[passingCount++] = static_cast<uint16_t>(i);
        }
    }
    track.aheadList[aheadCount] = kSceneryListEnd;
    track.passingList[passingCount] = kSceneryListEnd;

    SortByDepth(track.aheadList, aheadCount);
    SortByDepth(track.passingList, passingCount);
}

int CompareSceneryDepth(const void* a, const void* b) {
    const Track& track = *globals.trackObject;
    const uint16_t first = *static_cast<const uint16_t*>(a);
    const uint16_t second = *static_cast<const uint16_t*>(b);
    const int32_t depth = static_cast<int32_t>(track.scenery[second].position - track.scenery[first].position);
    // Items at equal positions in index order, whatever sort the C library has.
    if (depth != 0) return depth;
    return static_cast<int32_t>(first) - static_cast<int32_t>(second);
}

void DrawSceneryList(const Track& track, const PlayerView& player, const uint16_t* list) {
    const uint32_t lapPosition = player.position % LapLength;
    for (const uint16_t* entry = list; *entry != kSceneryListEnd; ++entry) {
        const SceneryItem& item = track.scenery[*entry];
        const SpriteStrip& strip = track.sceneryStrips[item.kind];
        if (strip.count == 0) continue;  // a strip that never loaded has nothing to draw
        const int32_t d = static_cast<int32_t>(item.position - lapPosition);

        // Nearer items use larger pictures: index 0 is the smallest.
        int32_t clamped = d;
        if (clamped < 0) clamped = 0;
        if (clamped > kWindowAhead) clamped = kWindowAhead;
        const int32_t step = kWindowAhead / strip.count;
        int32_t index = (kWindowAhead - clamped) / step;
        if (index >= strip.count) index = strip.count - 1;
        const Image& picture = strip.images[index];

        // The picture's inner edge sits on the projected point and its
        // bottom edge on the projected road row.
        if (item.side != 0) {
            const ScreenPoint point =
                ProjectToScreen(track, player.lateral, lapPosition, item.position, item.side * kRoadsideOffset);
            const int32_t top = kHorizonRow + point.row - picture.height;
            const int32_t left = item.side > 0 ? point.column : point.column - picture.width;
            DrawCopy(picture, left, top);
        } else {
            const ScreenPoint right =
                ProjectToScreen(track, player.lateral, lapPosition, item.position, kRoadsideOffset);
            const ScreenPoint left =
                ProjectToScreen(track, player.lateral, lapPosition, item.position, -kRoadsideOffset);
            const int32_t top = kHorizonRow + right.row - picture.height;
            DrawCopy(picture, right.column, top);
            DrawCopy(picture, left.column - picture.width, top);
        }
    }
}
