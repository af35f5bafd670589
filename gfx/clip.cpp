// Clipping of a picture to the BackBuffer. A picture entirely outside is
// turned away before anything changes; otherwise the parts beyond each edge
// are cut off. The cut at the right (bottom) edge keeps the columns (rows)
// that land inside the frame counted from the picture's placed corner, so a
// picture wider (taller) than the frame that sticks out on both sides at
// once keeps exactly the part that covers the frame.
#include "gfx/clip.h"

#include "core/game_globals.h"

bool ClipToBuffer(Rect& rect, int32_t& x, int32_t& y) {
    const int32_t width = globals.bufferWidth;
    const int32_t height = globals.bufferHeight;
    if (x > width || x < -rect.right || y > height || y < -rect.bottom) return false;
    if (x < 0) {
        rect.left = -x;
        x = 0;
    }
    if (x + (rect.right - rect.left) > width) rect.right = rect.left + width - x;
    if (y < 0) {
        rect.top = -y;
        y = 0;
    }
    if (y + (rect.bottom - rect.top) > height) rect.bottom = rect.top + height - y;
    return rect.right - rect.left > 0 && rect.bottom - rect.top > 0;
}
