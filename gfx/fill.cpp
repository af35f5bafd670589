// Solid fill of a BackBuffer rectangle, row by row, each row one run.
#include "gfx/fill.h"

#include <cstddef>

#include "core/game_globals.h"
#include "gfx/drawn_rows.h"
#include "gfx/pixel_paths.h"

void FillRect(const Rect& rect, uint16_t colour) {
    const int32_t columns = rect.right - rect.left;
    if (columns <= 0 || rect.bottom <= rect.top) return;
    uint16_t* target = RowsToDraw(rect.top, rect.bottom) + rect.left;
    const PixelPaths& paths = ChosenPixelPaths();
    for (int32_t row = rect.top; row < rect.bottom; ++row) {
        paths.fillRuns(target, &columns, &colour, 1);
        target += globals.bufferWidth;
    }
}
