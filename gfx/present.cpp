// Presentation. On a square display the rows are copied as they are; on the
// portrait display the game is made for, the frame is turned a quarter turn:
// BackBuffer pixel (x, y) goes to display column y, display row
// screenHeight - 1 - x, so the frame's top row runs up the display's left
// edge. The rotated copy walks the BackBuffer in memory order and the display
// upwards by screenPitch; a display pixel is 2 bytes, written one at a time
// (display memory need not be aligned for 16-bit stores).
#include "gfx/present.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "platform/gapi.h"
#include "shell/game_globals.h"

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

void CopyRotated(uint8_t* display) {
    const int32_t width = globals.bufferWidth;
    const int32_t pitch = globals.screenPitch;
    if (width <= 0) return;
    const uint16_t* source = globals.backBuffer;
    uint8_t* bottomRow = display + static_cast<ptrdiff_t>(globals.screenHeight - 1) * pitch;
    for (int32_t y = 0; y < globals.bufferHeight; ++y) {
        uint8_t* target = bottomRow + static_cast<ptrdiff_t>(y) * 2;
        std::memcpy(target, source++, 2);
        for (int32_t x = 1; x < width; ++x) {
            target -= pitch;
            std::memcpy(target, source++, 2);
        }
    }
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
