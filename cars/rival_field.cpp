// The rival field: construction, its 21 pictures, the starting layout and
// the release.
#include "cars/rival_field.h"

#include "core/game_globals.h"
#include "gfx/pic_decoder.h"

namespace {

// The starting line-up, in placement order: lateral, position, speed, mode,
// tint. Not sorted by position: the index decides the order of the collision
// test and of the visibility lists.
constexpr Rival kStartingLayout[kRivalCount] = {
    {100, 200, 35, 2, 0x7FFF},   {0, 200, 26, 1, 0x7DAB},      {-100, 400, 28, 0, 0xFFE5},  {-70, 70, 29, 1, 0xFFFF},
    {180, 800, 30, 0, 0xFA9F},   {130, 1000, 31, 0, 0x5A9F},   {-100, 1200, 32, 1, 0x3F9C}, {-150, 1250, 32, 3, 0xFA9F},
    {0, 1400, 33, 2, 0xFFE5},    {70, 1450, 33, 3, 0xFFFF},    {140, 1530, 33, 1, 0x7DAB},  {-40, 60, 35, 0, 0x7FFF},
    {-90, 1530, 34, 0, 0x5A9F},  {190, 1580, 34, 0, 0xFA9F},   {-190, 3030, 31, 0, 0x7DAB}, {-120, 3100, 31, 0, 0x7DAB},
    {0, 3150, 31, 2, 0xFFE5},    {100, 3200, 31, 0, 0xFA9F},   {200, 5000, 32, 1, 0xFFFF},  {160, 5050, 32, 0, 0x3F9C},
    {100, 5250, 32, 3, 0xFFFF},  {70, 5300, 32, 0, 0x5A9F},    {-70, 6000, 33, 1, 0x7FFF},  {0, 6200, 34, 1, 0x7DAB},
    {0, 6400, 33, 0, 0xFFE5},    {120, 6300, 34, 0, 0xFFFF},   {30, 8400, 32, 1, 0xFA9F},   {-80, 8600, 32, 0, 0x5A9F},
    {-10, 14400, 31, 2, 0x3F9C}, {-100, 14600, 31, 3, 0x7FFF}, {40, 17400, 33, 0, 0xFFE5},  {10, 18400, 33, 0, 0x7DAB},
};

// Writes the next rival at index rivalCount. The field has room for 32; a
// placement beyond that is dropped rather than written past the records.
void PlaceRival(RivalField& field, const Rival& rival) {
    if (globals.rivalCount >= kRivalCount) return;
    field.rivals[globals.rivalCount] = rival;
    globals.rivalCount = static_cast<uint8_t>(globals.rivalCount + 1);
}

}  // namespace

void ConstructRivalField(RivalField& field) {
    field = RivalField{};
    globals.rivalCount = 0;
    field.aheadList[0] = kRivalListEnd;
    field.alongsideList[0] = kRivalListEnd;
}

bool LoadRivalField(RivalField& field) {
    bool allLoaded = true;
    // distantSprites 8 down to 0 (ids ascending), then nearSprites 0 to 11.
    for (int32_t i = kDistantScales - 1; i >= 0; --i) {
        if (!LoadPicture(field.distantSprites[i], kDistantPictureIds[i])) allLoaded = false;
    }
    for (int32_t i = 0; i < kNearScales * kNearViews; ++i) {
        if (!LoadPicture(field.nearSprites[i], kNearPictureIds[i])) allLoaded = false;
    }
    // The rivals are placed whether or not their pictures loaded.
    for (const Rival& rival : kStartingLayout) PlaceRival(field, rival);
    return allLoaded;
}

void ReleaseRivalField(RivalField& field) {
    for (int32_t i = kNearScales * kNearViews - 1; i >= 0; --i) ReleaseImage(field.nearSprites[i]);
    for (int32_t i = kDistantScales - 1; i >= 0; --i) ReleaseImage(field.distantSprites[i]);
}
