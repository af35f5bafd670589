#pragma once
// The 32 rival cars: their pictures, records and visibility lists.
#include <cstdint>

#include "gfx/image.h"

// The field: 32 rivals. Scales 0 to 8 have one distant picture each, seen
// the same from every side; the four near scales 9 to 12 have three views
// each (0 from the left, 1 from behind, 2 from the right).
inline constexpr int32_t kRivalCount = 32;
inline constexpr int32_t kDistantScales = 9;
inline constexpr int32_t kNearScales = 4;
inline constexpr int32_t kNearViews = 3;

// Picture ids: distantSprites 0 (the smallest) to 8, then nearSprites in
// element order, 3 x (scale - 9) + view.
inline constexpr int32_t kDistantPictureIds[kDistantScales] = {126, 125, 124, 123, 122, 121, 120, 119, 118};
inline constexpr int32_t kNearPictureIds[kNearScales * kNearViews] = {139, 117, 140, 136, 138, 137,
                                                                      133, 135, 134, 127, 129, 128};

struct Rival {
    int16_t lateral;
    uint32_t position;
    uint8_t speed;
    uint8_t mode;
    uint16_t tint;
};

constexpr uint8_t kRivalListEnd = 255;

struct RivalField {
    Image distantSprites[kDistantScales];
    Image nearSprites[kNearScales * kNearViews];
    Rival rivals[kRivalCount];
    uint8_t aheadList[kRivalCount + 1];
    uint8_t alongsideList[kRivalCount + 1];
};

// Every picture empty, every record zero, both lists empty, and no rival
// placed yet (globals.rivalCount 0).
void ConstructRivalField(RivalField& field);
bool LoadRivalField(RivalField& field);
void ReleaseRivalField(RivalField& field);
