#pragma once
// The BackBuffer (GameGlobals::backBuffer, bufferWidth x bufferHeight RGB565
// pixels, row by row with nothing between rows) and the primitives that draw
// into it and show it. Each primitive notes the rows it draws (drawn_rows.h).
#include "gfx/blit.h"
#include "gfx/clip.h"
#include "gfx/fill.h"
#include "gfx/present.h"
#include "gfx/rect.h"
