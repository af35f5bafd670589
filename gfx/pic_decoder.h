#pragma once
// Loading of "PIC" resources (Softimage PIC, 8 bits per channel) into Images.
#include <cstdint>

#include "gfx/image.h"

struct PicHeaderInfo {
    uint16_t width = 0;
    uint16_t height = 0;
    bool hasRgb = false;
    bool hasAlpha = false;
    uint8_t rgbCompression = 0;
    uint8_t alphaCompression = 0;
};

// Loads the "PIC" resource with the given id into an empty Image. False, with
// the Image unchanged and nothing allocated, when the picture is missing or
// cannot be decoded.
bool LoadPicture(Image& image, int32_t id);

// Loads pictures firstId .. firstId + count - 1 into a new array owned by the
// strip, the highest id at index 0.
bool LoadSpriteStrip(SpriteStrip& strip, int32_t firstId, int32_t count);
