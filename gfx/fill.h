#pragma once
#include <cstdint>

#include "gfx/rect.h"

// Sets every BackBuffer pixel of the rectangle (which lies inside the
// BackBuffer) to `colour`; an empty rectangle changes nothing.
void FillRect(const Rect& rect, uint16_t colour);
