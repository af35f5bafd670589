// The blits walk the source by the Image's width and the BackBuffer by its
// width per row; only the two start addresses are computed.
#include "gfx/blit.h"

#include <cstddef>
#include <cstring>

#include "core/game_globals.h"
#include "gfx/drawn_rows.h"
#include "gfx/pixel_paths.h"

namespace {

const uint16_t* SourceStart(const Image& image, const Rect& rect) {
    return image.pixels + static_cast<ptrdiff_t>(rect.top) * image.width + rect.left;
}

// The BackBuffer rows a blit of `rows` rows at (x, y) writes, noted as
// drawn, from the blit's first pixel.
uint16_t* TargetRows(int32_t x, int32_t y, int32_t rows) { return RowsToDraw(y, y + rows) + x; }

// A row of 2 to 32 bytes as two copies of a fixed size that overlap in the
// middle: a few moves in place of a call to memcpy.
inline void CopyNarrowRow(uint8_t* target, const uint8_t* source, size_t bytes) {
    if (bytes >= 16) {
        std::memcpy(target, source, 16);
        std::memcpy(target + bytes - 16, source + bytes - 16, 16);
    } else if (bytes >= 8) {
        std::memcpy(target, source, 8);
        std::memcpy(target + bytes - 8, source + bytes - 8, 8);
    } else if (bytes >= 4) {
        std::memcpy(target, source, 4);
        std::memcpy(target + bytes - 4, source + bytes - 4, 4);
    } else {
        std::memcpy(target, source, 2);
    }
}

}  // namespace

// Rows as wide as both the picture and the BackBuffer lie end to end on
// both sides and go as one block; rows of up to 16 pixels (the digits) are
// copied in place.
void CopyBlit(const Image& image, const Rect& rect, int32_t x, int32_t y) {
    const int32_t columns = rect.right - rect.left;
    if (columns <= 0 || rect.bottom <= rect.top) return;
    const size_t rowBytes = static_cast<size_t>(columns) * sizeof(uint16_t);
    const uint16_t* source = SourceStart(image, rect);
    uint16_t* target = TargetRows(x, y, rect.bottom - rect.top);
    if (columns == image.width && columns == globals.bufferWidth) {
        std::memcpy(target, source, rowBytes * static_cast<size_t>(rect.bottom - rect.top));
        return;
    }
    for (int32_t row = rect.top; row < rect.bottom; ++row) {
        if (columns <= 16) {
            CopyNarrowRow(reinterpret_cast<uint8_t*>(target), reinterpret_cast<const uint8_t*>(source), rowBytes);
        } else {
            std::memcpy(target, source, rowBytes);
        }
        source += image.width;
        target += globals.bufferWidth;
    }
}

void KeyedBlit(const Image& image, const Rect& rect, int32_t x, int32_t y) {
    TintedKeyedBlit(image, rect, x, y, 0xFFFF);
}

void TintedKeyedBlit(const Image& image, const Rect& rect, int32_t x, int32_t y, uint16_t tint) {
    const int32_t columns = rect.right - rect.left;
    if (columns <= 0 || rect.bottom <= rect.top) return;
    ChosenPixelPaths().keyedRows(SourceStart(image, rect), image.width, TargetRows(x, y, rect.bottom - rect.top),
                                 globals.bufferWidth, columns, rect.bottom - rect.top, tint);
}
