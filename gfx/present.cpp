// Presentation. On a square display the rows are copied as they are; on the
// portrait display the game is made for, the frame is turned a quarter turn:
// BackBuffer pixel (x, y) goes to display column y, display row
// screenHeight - 1 - x, so the frame's top row runs up the display's left
// edge. A display pixel is 2 bytes; display memory need not be aligned.
//
// The display still shows the last frame presented, so only the bands of
// rows drawn since then are carried over (gfx/drawn_rows.h): the rest of the
// display already holds the same pixels.
#include "gfx/present.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "core/game_globals.h"
#include "gfx/drawn_rows.h"
#include "gfx/pixel_paths.h"
#include "port/gapi.h"

namespace {

// Rows top .. bottom - 1 of the BackBuffer, to the same display rows.
void CopyRows(uint8_t* display, int32_t top, int32_t bottom) {
    const size_t rowBytes = static_cast<size_t>(globals.bufferWidth) * sizeof(uint16_t);
    const uint16_t* source = globals.backBuffer + static_cast<ptrdiff_t>(top) * globals.bufferWidth;
    display += static_cast<ptrdiff_t>(top) * globals.screenPitch;
    for (int32_t y = top; y < bottom; ++y) {
        std::memcpy(display, source, rowBytes);
        source += globals.bufferWidth;
        display += globals.screenPitch;
    }
}

// Row y of the BackBuffer becomes display column y read from the bottom
// display row up: the transpose of rows top .. bottom - 1 onto the display
// with the display's rows taken upwards.
void CopyRotated(uint8_t* display, int32_t top, int32_t bottom) {
    const ptrdiff_t sourceStep = static_cast<ptrdiff_t>(globals.bufferWidth) * 2;
    const uint8_t* source = reinterpret_cast<const uint8_t*>(globals.backBuffer) + top * sourceStep;
    const ptrdiff_t pitch = globals.screenPitch;
    uint8_t* bottomRow = display + static_cast<ptrdiff_t>(globals.screenHeight - 1) * pitch + 2 * top;
    ChosenPixelPaths().transpose(source, sourceStep, bottomRow, -pitch, bottom - top, globals.bufferWidth);
}

}  // namespace

// Each run of bands drawn goes over in one piece, so that the turn works on
// as many whole blocks as it can. A frame that cannot be drawn leaves its
// bands for the next one.
void PresentFrame() {
    uint8_t* display = static_cast<uint8_t*>(GXBeginDraw());
    if (display == nullptr) return;
    const bool turned = globals.screenWidth != globals.bufferWidth;
    uint64_t bands = TakeBandsToPresent();
    while (bands != 0) {
        const int32_t first = std::countr_zero(bands);
        const int32_t end = first + std::countr_one(bands >> first);
        const int32_t top = first * kRowBandHeight;
        const int32_t bottom = RowAfterBands(end);
        if (top < bottom) {
            if (turned) {
                CopyRotated(display, top, bottom);
            } else {
                CopyRows(display, top, bottom);
            }
        }
        bands = end > kLastRowBand ? 0 : bands & (~uint64_t{0} << end);
    }
    GXEndDraw();
}
