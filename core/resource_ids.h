#pragma once
// Every resource of the game by name: the pictures (type "PIC") and the song
// (type "MOD"). The game loads them by these ids, the art generator draws
// them, the tests look them up.
#include <cstdint>

// The song, resource "MOD" 200.
inline constexpr int32_t kMusicResource = 200;

// The single pictures: the title, the panorama, the HUD panel, its digit
// strip, the bottom strip and the small picture above its right end.
inline constexpr int32_t kTitlePicture = 201;
inline constexpr int32_t kPanoramaPicture = 102;
inline constexpr int32_t kHudPanelPicture = 141;
inline constexpr int32_t kFontPicture = 142;
inline constexpr int32_t kDashboardPicture = 115;
inline constexpr int32_t kGaugePicture = 116;

// The player's car: two animation sets of five steering frames each, in slot
// order 5 x set + frame, the frame from 0 (hard left) to 4 (hard right).
inline constexpr int32_t kSteeringFrames = 5;
inline constexpr int32_t kAnimationSets = 2;
inline constexpr int32_t kPlayerFrames = kAnimationSets * kSteeringFrames;
inline constexpr int32_t kPlayerPictureIds[kPlayerFrames] = {110, 108, 105, 112, 114, 111, 109, 106, 113, 107};

// The rivals. Scales 0 to 8 have one distant picture each, seen the same
// from every side; the four near scales 9 to 12 have three views each (0
// from the left, 1 from behind, 2 from the right). The distant pictures go
// from scale 0 (the smallest) to 8, the near ones in the order
// 3 x (scale - 9) + view.
inline constexpr int32_t kDistantScales = 9;
inline constexpr int32_t kNearScales = 4;
inline constexpr int32_t kNearViews = 3;
inline constexpr int32_t kDistantPictureIds[kDistantScales] = {126, 125, 124, 123, 122, 121, 120, 119, 118};
inline constexpr int32_t kNearPictureIds[kNearScales * kNearViews] = {139, 117, 140, 136, 138, 137,
                                                                      133, 135, 134, 127, 129, 128};

// The roadside objects, one kind per strip of pictures.
enum SceneryKind : uint8_t {
    kWindBoard = 0,
    kBillboard = 1,
    kTree = 2,
    kChevronRight = 3,  // a chevron sign pointing right
    kChevronLeft = 4,   // a chevron sign pointing left
};
inline constexpr int32_t kSceneryKinds = 5;

// The pictures of one scenery kind: ids firstId (the largest) to
// firstId + count - 1 (the smallest).
struct SceneryStripPictures {
    int32_t firstId;
    uint8_t count;
};

// Per kind, in the order of SceneryKind.
inline constexpr SceneryStripPictures kSceneryStripPictures[kSceneryKinds] = {
    {144, 11}, {168, 10}, {155, 13}, {178, 11}, {189, 11}};
