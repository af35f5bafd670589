#pragma once
// Every picture of the game: its resource id, its size, and whether it is
// drawn with the colour key (transparent pixels) or opaque.
#include <cstdint>

struct PictureEntry {
    int32_t id;
    int32_t width;
    int32_t height;
    bool keyed;
};

inline constexpr PictureEntry kPictureTable[] = {
    // Title, panorama, HUD panel, digit strip, bottom strip, small picture.
    {201, 320, 240, false},
    {102, 640, 110, false},
    {141, 320, 62, false},
    {142, 98, 14, false},
    {115, 320, 13, false},
    {116, 65, 6, true},
    // Player car: two animation sets of five steering frames.
    {105, 76, 40, true}, {106, 76, 40, true}, {107, 76, 40, true}, {108, 76, 40, true}, {109, 76, 40, true},
    {110, 76, 40, true}, {111, 76, 40, true}, {112, 76, 40, true}, {113, 76, 40, true}, {114, 76, 40, true},
    // Rivals far away, one view each, largest first.
    {118, 30, 18, true}, {119, 24, 15, true}, {120, 22, 13, true}, {121, 18, 10, true}, {122, 14, 8, true},
    {123, 12, 7, true}, {124, 10, 6, true}, {125, 8, 4, true}, {126, 6, 3, true},
    // Rivals near: per size the views seen from the left, behind, the right.
    {139, 44, 22, true}, {117, 44, 22, true}, {140, 44, 22, true},
    {136, 54, 27, true}, {138, 54, 27, true}, {137, 54, 27, true},
    {133, 66, 33, true}, {135, 66, 33, true}, {134, 66, 33, true},
    {127, 76, 40, true}, {129, 76, 40, true}, {128, 76, 40, true},
    // Wind warning board, largest first.
    {144, 96, 64, true}, {145, 67, 45, true}, {146, 48, 32, true}, {147, 48, 32, true}, {148, 48, 32, true},
    {149, 30, 19, true}, {150, 24, 16, true}, {151, 19, 13, true}, {152, 16, 11, true}, {153, 14, 9, true},
    {154, 12, 7, true},
    // Tall narrow tree, largest first.
    {155, 34, 90, true}, {156, 31, 78, true}, {157, 26, 67, true}, {158, 20, 56, true}, {159, 16, 45, true},
    {160, 14, 39, true}, {161, 12, 34, true}, {162, 10, 28, true}, {163, 8, 22, true}, {164, 7, 19, true},
    {165, 6, 16, true}, {166, 4, 11, true}, {167, 1, 3, true},
    // Billboard on two posts, largest first.
    {168, 77, 81, true}, {169, 70, 73, true}, {170, 64, 65, true}, {171, 56, 59, true}, {172, 49, 51, true},
    {173, 42, 43, true}, {174, 35, 37, true}, {175, 28, 29, true}, {176, 21, 21, true}, {177, 14, 15, true},
    // Chevron sign pointing right, largest first.
    {178, 64, 40, true}, {179, 51, 32, true}, {180, 45, 28, true}, {181, 38, 24, true}, {182, 32, 20, true},
    {183, 25, 16, true}, {184, 22, 13, true}, {185, 18, 11, true}, {186, 15, 9, true}, {187, 12, 7, true},
    {188, 9, 5, true},
    // Chevron sign pointing left, largest first.
    {189, 64, 40, true}, {190, 51, 32, true}, {191, 45, 28, true}, {192, 38, 24, true}, {193, 32, 20, true},
    {194, 25, 16, true}, {195, 22, 13, true}, {196, 18, 11, true}, {197, 15, 9, true}, {198, 12, 7, true},
    {199, 9, 5, true},
};

inline constexpr int32_t kPictureCount = static_cast<int32_t>(sizeof kPictureTable / sizeof kPictureTable[0]);
