#pragma once
// The roadside scenery of the lap, laid out from a fixed placement table.
#include <cstdint>

#include "track/track.h"

// The pictures of one scenery kind: ids firstId (the largest) to
// firstId + count - 1 (the smallest).
struct SceneryStripPictures {
    int32_t firstId;
    uint8_t count;
};

// Per kind 0 to 4 (see kSceneryKinds).
inline constexpr SceneryStripPictures kSceneryStripPictures[kSceneryKinds] = {
    {144, 11}, {168, 10}, {155, 13}, {178, 11}, {189, 11}};

// The track's single pictures: digit strip, HUD panel, panorama, bottom
// strip and the small picture above its right end.
inline constexpr int32_t kFontPicture = 142;
inline constexpr int32_t kHudPanelPicture = 141;
inline constexpr int32_t kPanoramaPicture = 102;
inline constexpr int32_t kDashboardPicture = 115;
inline constexpr int32_t kGaugePicture = 116;

// Appends (end - start) / step items of one kind and side, at start,
// start + step, ..., to the scenery of the track and adds their number to
// globals.sceneryCount.
void PlaceScenery(Track& track, uint8_t kind, int8_t side, int32_t start, int32_t end, int32_t step);
