// Presentation. On a square display the rows are copied as they are; on the
// portrait display the game is made for, the frame is turned a quarter turn:
// BackBuffer pixel (x, y) goes to display column y, display row
// screenHeight - 1 - x, so the frame's top row runs up the display's left
// edge. A display pixel is 2 bytes; display memory need not be aligned.
#include "gfx/present.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "gfx/pixel_paths.h"
#include "platform/gapi.h"
#include "core/game_globals.h"

namespace {

void CopyRows(uint8_t* display) {
    const size_t rowBytes = static_cast<size_t>(globals.bufferWidth) * sizeof(uint16_t);
    const uint16_t* source = globals.backBuffer;
    for (int32_t y = 0; y < globals.bufferHeight; ++y) {
        std::memcpy(display, source, rowBytes);
        source += globals.bufferWidth;
        display += globals.screenPitch;
    }
}

// Row y of the BackBuffer becomes display column y read from the bottom
// display row up: the transpose of the BackBuffer onto the display with the
// display's rows taken upwards.
void CopyRotated(uint8_t* display) {
    const uint8_t* source = reinterpret_cast<const uint8_t*>(globals.backBuffer);
    const ptrdiff_t pitch = globals.screenPitch;
    uint8_t* bottomRow = display + static_cast<ptrdiff_t>(globals.screenHeight - 1) * pitch;
    ChosenPixelPaths().transpose(source, static_cast<ptrdiff_t>(globals.bufferWidth) * 2, bottomRow, -pitch,
                                 globals.bufferHeight, globals.bufferWidth);
}

}  // namespace

void PresentFrame() {
    uint8_t* display = static_cast<uint8_t*>(GXBeginDraw());
    if (display == nullptr) return;
    if (globals.screenWidth == globals.bufferWidth) {
        CopyRows(display);
    } else {
        CopyRotated(display);
    }
    GXEndDraw();
}
