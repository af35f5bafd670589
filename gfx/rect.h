#pragma once
// A rectangle of pixels: a source rectangle inside an Image for the blits, a
// destination rectangle inside the BackBuffer for FillRect.
#include <cstdint>

struct Rect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;   // exclusive
    int32_t bottom = 0;  // exclusive
};
