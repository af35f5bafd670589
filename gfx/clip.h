#pragma once
#include <cstdint>

#include "gfx/rect.h"

// Clips a whole picture ({0, 0, width, height}) placed with its top-left
// corner at (x, y) to the BackBuffer, changing all three in place; true when
// something remains to draw, and then rect, x and y are ready for a blit.
bool ClipToBuffer(Rect& rect, int32_t& x, int32_t& y);
