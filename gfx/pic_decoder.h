#pragma once
// Loading of "PIC" resources (Softimage PIC, 8 bits per channel) into Images.
#include <cstdint>

#include "gfx/image.h"
#include "gfx/pic_header.h"

// Loads the "PIC" resource with the given id (taken as 16 bits) into an empty
// Image. False, with the Image unchanged and nothing allocated, when the
// picture is missing, malformed, of width or height 0, or its buffer cannot
// be allocated.
bool LoadPicture(Image& image, int32_t id);

// Loads pictures firstId .. firstId + count - 1 (count taken as 8 bits) into
// a new array owned by the strip, the highest id at index 0. On a failure the
// pictures loaded so far stay with the strip.
bool LoadSpriteStrip(SpriteStrip& strip, int32_t firstId, int32_t count);
