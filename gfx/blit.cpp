// The blits walk the source by the Image's width and the BackBuffer by its
// width per row, stepping pointers; only the two start addresses are
// computed.
#include "gfx/blit.h"

#include <cstddef>
#include <cstring>

#include "core/game_globals.h"

namespace {

const uint16_t* SourceStart(const Image& image, const Rect& rect) {
    return image.pixels + static_cast<ptrdiff_t>(rect.top) * image.width + rect.left;
}

uint16_t* TargetStart(int32_t x, int32_t y) {
    return globals.backBuffer + static_cast<ptrdiff_t>(y) * globals.bufferWidth + x;
}

}  // namespace

void CopyBlit(const Image& image, const Rect& rect, int32_t x, int32_t y) {
    const int32_t columns = rect.right - rect.left;
    if (columns <= 0) return;
    const size_t rowBytes = static_cast<size_t>(columns) * sizeof(uint16_t);
    const uint16_t* source = SourceStart(image, rect);
    uint16_t* target = TargetStart(x, y);
    for (int32_t row = rect.top; row < rect.bottom; ++row) {
        std::memcpy(target, source, rowBytes);
        source += image.width;
        target += globals.bufferWidth;
    }
}

void KeyedBlit(const Image& image, const Rect& rect, int32_t x, int32_t y) {
    TintedKeyedBlit(image, rect, x, y, 0xFFFF);
}

void TintedKeyedBlit(const Image& image, const Rect& rect, int32_t x, int32_t y, uint16_t tint) {
    const int32_t columns = rect.right - rect.left;
    if (columns <= 0) return;
    const uint16_t* source = SourceStart(image, rect);
    uint16_t* target = TargetStart(x, y);
    for (int32_t row = rect.top; row < rect.bottom; ++row) {
        for (int32_t column = 0; column < columns; ++column) {
            const uint16_t pixel = source[column];
            if (pixel != KeyColour) target[column] = static_cast<uint16_t>(pixel & tint);
        }
        source += image.width;
        target += globals.bufferWidth;
    }
}
