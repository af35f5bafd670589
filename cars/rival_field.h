#pragma once
// The 32 rival cars: their pictures, records and visibility lists.
#include <cstdint>

#include "core/resource_ids.h"
#include "gfx/image.h"

// The field: 32 rivals. Their pictures by scale and view are in
// core/resource_ids.h: distantSprites from kDistantPictureIds, nearSprites
// from kNearPictureIds.
inline constexpr int32_t kRivalCount = 32;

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
