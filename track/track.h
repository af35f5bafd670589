#pragma once
// The Track: the course's scenery, its single pictures, the race clock and
// the curve state at the player's position.
#include <cstdint>

#include "core/resource_ids.h"
#include "gfx/back_buffer.h"
#include "gfx/image.h"

// Room for the roadside objects, and for each visibility list with its end
// mark (so no index of an object can equal the end mark).
inline constexpr int32_t kSceneryCapacity = 600;

// The digit strip (fontImage): digit d occupies columns kDigitEdges[d] to
// kDigitEdges[d + 1] - 1 of its kDigitHeight rows.
inline constexpr int32_t kDigits = 10;
inline constexpr int32_t kDigitHeight = 14;
inline constexpr int32_t kDigitEdges[kDigits + 1] = {0, 10, 18, 27, 37, 48, 58, 68, 78, 88, 98};

struct SceneryItem {
    uint8_t kind;       // a SceneryKind, selects sceneryStrips[kind]
    int8_t side;        // -1 left, +1 right, 0 one copy on each side
    uint32_t position;  // lap position
};

constexpr uint16_t kSceneryListEnd = 0xFFFF;

struct Track {
    SpriteStrip sceneryStrips[kSceneryKinds];
    SceneryItem scenery[kSceneryCapacity];
    uint16_t passingList[kSceneryCapacity];
    uint16_t aheadList[kSceneryCapacity];
    int32_t firstScenery;
    Image fontImage;
    Image hudPanelImage;
    Image panoramaImage;
    Image gaugeImage;
    Image dashboardImage;
    int32_t dashboardY;
    int32_t gaugeX;
    int32_t gaugeY;
    Rect hudPanelRect;
    Rect gaugeRect;
    Rect dashboardRect;
    uint8_t fontEdges[kDigits + 1];
    uint8_t seconds;
    uint8_t minutes;
    uint32_t curveIndex;
    int32_t curveTotal;
    float panoramaScroll;
};

// Fills the fields with their start values and builds the lookup tables in
// GameGlobals. Loads nothing and cannot fail.
void ConstructTrack(Track& track);
// Lays out the scenery and loads the pictures; false at the first picture
// that does not load.
bool LoadTrackAssets(Track& track);
// Frees the pictures the Track owns.
void ReleaseTrack(Track& track);
