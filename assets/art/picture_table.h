#pragma once
// Every picture of the game (its id from core/resource_ids.h), its size, and
// whether it is drawn with the colour key (transparent pixels) or opaque.
#include <cstdint>

#include "core/resource_ids.h"

struct PictureEntry {
    int32_t id;
    int32_t width;
    int32_t height;
    bool keyed;
};

// The id of a scenery picture: the kind's index-th largest.
inline constexpr int32_t SceneryPictureId(SceneryKind kind, int32_t index) {
    return kSceneryStripPictures[kind].firstId + index;
}

// clang-format off
inline constexpr PictureEntry kPictureTable[] = {
    // Title, panorama, HUD panel, digit strip, bottom strip, small picture.
    {kTitlePicture, 320, 240, false},
    {kPanoramaPicture, 640, 110, false},
    {kHudPanelPicture, 320, 62, false},
    {kFontPicture, 98, 14, false},
    {kDashboardPicture, 320, 13, false},
    {kGaugePicture, 65, 6, true},
    // Player car: two animation sets of five steering frames, in slot order.
    {kPlayerPictureIds[0], 76, 40, true}, {kPlayerPictureIds[1], 76, 40, true}, {kPlayerPictureIds[2], 76, 40, true},
    {kPlayerPictureIds[3], 76, 40, true}, {kPlayerPictureIds[4], 76, 40, true}, {kPlayerPictureIds[5], 76, 40, true},
    {kPlayerPictureIds[6], 76, 40, true}, {kPlayerPictureIds[7], 76, 40, true}, {kPlayerPictureIds[8], 76, 40, true},
    {kPlayerPictureIds[9], 76, 40, true},
    // Rivals far away, one view each, largest first.
    {kDistantPictureIds[8], 30, 18, true}, {kDistantPictureIds[7], 24, 15, true},
    {kDistantPictureIds[6], 22, 13, true}, {kDistantPictureIds[5], 18, 10, true},
    {kDistantPictureIds[4], 14, 8, true}, {kDistantPictureIds[3], 12, 7, true},
    {kDistantPictureIds[2], 10, 6, true}, {kDistantPictureIds[1], 8, 4, true},
    {kDistantPictureIds[0], 6, 3, true},
    // Rivals near: per size the views seen from the left, behind, the right.
    {kNearPictureIds[0], 44, 22, true}, {kNearPictureIds[1], 44, 22, true}, {kNearPictureIds[2], 44, 22, true},
    {kNearPictureIds[3], 54, 27, true}, {kNearPictureIds[4], 54, 27, true}, {kNearPictureIds[5], 54, 27, true},
    {kNearPictureIds[6], 66, 33, true}, {kNearPictureIds[7], 66, 33, true}, {kNearPictureIds[8], 66, 33, true},
    {kNearPictureIds[9], 76, 40, true}, {kNearPictureIds[10], 76, 40, true}, {kNearPictureIds[11], 76, 40, true},
    // Wind warning board, largest first.
    {SceneryPictureId(kWindBoard, 0), 96, 64, true}, {SceneryPictureId(kWindBoard, 1), 67, 45, true},
    {SceneryPictureId(kWindBoard, 2), 48, 32, true}, {SceneryPictureId(kWindBoard, 3), 48, 32, true},
    {SceneryPictureId(kWindBoard, 4), 48, 32, true}, {SceneryPictureId(kWindBoard, 5), 30, 19, true},
    {SceneryPictureId(kWindBoard, 6), 24, 16, true}, {SceneryPictureId(kWindBoard, 7), 19, 13, true},
    {SceneryPictureId(kWindBoard, 8), 16, 11, true}, {SceneryPictureId(kWindBoard, 9), 14, 9, true},
    {SceneryPictureId(kWindBoard, 10), 12, 7, true},
    // Tall narrow tree, largest first.
    {SceneryPictureId(kTree, 0), 34, 90, true}, {SceneryPictureId(kTree, 1), 31, 78, true},
    {SceneryPictureId(kTree, 2), 26, 67, true}, {SceneryPictureId(kTree, 3), 20, 56, true},
    {SceneryPictureId(kTree, 4), 16, 45, true}, {SceneryPictureId(kTree, 5), 14, 39, true},
    {SceneryPictureId(kTree, 6), 12, 34, true}, {SceneryPictureId(kTree, 7), 10, 28, true},
    {SceneryPictureId(kTree, 8), 8, 22, true}, {SceneryPictureId(kTree, 9), 7, 19, true},
    {SceneryPictureId(kTree, 10), 6, 16, true}, {SceneryPictureId(kTree, 11), 4, 11, true},
    {SceneryPictureId(kTree, 12), 1, 3, true},
    // Billboard on two posts, largest first.
    {SceneryPictureId(kBillboard, 0), 77, 81, true}, {SceneryPictureId(kBillboard, 1), 70, 73, true},
    {SceneryPictureId(kBillboard, 2), 64, 65, true}, {SceneryPictureId(kBillboard, 3), 56, 59, true},
    {SceneryPictureId(kBillboard, 4), 49, 51, true}, {SceneryPictureId(kBillboard, 5), 42, 43, true},
    {SceneryPictureId(kBillboard, 6), 35, 37, true}, {SceneryPictureId(kBillboard, 7), 28, 29, true},
    {SceneryPictureId(kBillboard, 8), 21, 21, true}, {SceneryPictureId(kBillboard, 9), 14, 15, true},
    // Chevron sign pointing right, largest first.
    {SceneryPictureId(kChevronRight, 0), 64, 40, true}, {SceneryPictureId(kChevronRight, 1), 51, 32, true},
    {SceneryPictureId(kChevronRight, 2), 45, 28, true}, {SceneryPictureId(kChevronRight, 3), 38, 24, true},
    {SceneryPictureId(kChevronRight, 4), 32, 20, true}, {SceneryPictureId(kChevronRight, 5), 25, 16, true},
    {SceneryPictureId(kChevronRight, 6), 22, 13, true}, {SceneryPictureId(kChevronRight, 7), 18, 11, true},
    {SceneryPictureId(kChevronRight, 8), 15, 9, true}, {SceneryPictureId(kChevronRight, 9), 12, 7, true},
    {SceneryPictureId(kChevronRight, 10), 9, 5, true},
    // Chevron sign pointing left, largest first.
    {SceneryPictureId(kChevronLeft, 0), 64, 40, true}, {SceneryPictureId(kChevronLeft, 1), 51, 32, true},
    {SceneryPictureId(kChevronLeft, 2), 45, 28, true}, {SceneryPictureId(kChevronLeft, 3), 38, 24, true},
    {SceneryPictureId(kChevronLeft, 4), 32, 20, true}, {SceneryPictureId(kChevronLeft, 5), 25, 16, true},
    {SceneryPictureId(kChevronLeft, 6), 22, 13, true}, {SceneryPictureId(kChevronLeft, 7), 18, 11, true},
    {SceneryPictureId(kChevronLeft, 8), 15, 9, true}, {SceneryPictureId(kChevronLeft, 9), 12, 7, true},
    {SceneryPictureId(kChevronLeft, 10), 9, 5, true},
};
// clang-format on

inline constexpr int32_t kPictureCount = static_cast<int32_t>(sizeof kPictureTable / sizeof kPictureTable[0]);
