// Solid fill of a BackBuffer rectangle, row by row.
#include "gfx/fill.h"

#include <algorithm>
#include <cstddef>

#include "core/game_globals.h"

void FillRect(const Rect& rect, uint16_t colour) {
    const int32_t columns = rect.right - rect.left;
    if (columns <= 0) return;
    uint16_t* target = globals.backBuffer + static_cast<ptrdiff_t>(rect.top) * globals.bufferWidth + rect.left;
    for (int32_t row = rect.top; row < rect.bottom; ++row) {
        std::fill_n(target, columns, colour);
        target += globals.bufferWidth;
    }
}
