#pragma once
// The 32 rival cars: their pictures, records and visibility lists.
#include <cstdint>

#include "gfx/image.h"

struct Rival {
    int16_t lateral;
    uint32_t position;
    uint8_t speed;
    uint8_t mode;
    uint16_t tint;
};

constexpr uint8_t kRivalListEnd = 255;

struct RivalField {
    Image distantSprites[9];
    Image nearSprites[12];
    Rival rivals[32];
    uint8_t aheadList[33];
    uint8_t alongsideList[33];
};

void ConstructRivalField(RivalField& field);
bool LoadRivalField(RivalField& field);
void ReleaseRivalField(RivalField& field);
