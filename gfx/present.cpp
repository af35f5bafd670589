// Presentation. On a square display the rows are copied as they are; on the
// portrait display the game is made for, the frame is turned a quarter turn:
// BackBuffer pixel (x, y) goes to display column y, display row
// screenHeight - 1 - x, so the frame's top row runs up the display's left
// edge. The rotated copy walks the BackBuffer in memory order and the display
// upwards by screenPitch; a display pixel is 2 bytes (display memory need not
// be aligned for 16-bit stores). Where the processor has 128-bit registers,
// whole 8 x 8 blocks are turned at once (see CopyRotatedBlock).
#include "gfx/present.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// BackBuffer pixels x0..x1-1 of rows y0..y1-1, one at a time.
void CopyRotatedPixels(uint8_t* display, int32_t x0, int32_t x1, int32_t y0, int32_t y1) {
    const int32_t width = globals.bufferWidth;
    const ptrdiff_t pitch = globals.screenPitch;
    uint8_t* bottomRow = display + static_cast<ptrdiff_t>(globals.screenHeight - 1) * pitch;
    for (int32_t y = y0; y < y1; ++y) {
        const uint16_t* source = globals.backBuffer + static_cast<ptrdiff_t>(y) * width + x0;
        uint8_t* target = bottomRow - x0 * pitch + static_cast<ptrdiff_t>(y) * 2;
        for (int32_t x = x0; x < x1; ++x) {
            std::memcpy(target, source++, 2);
            target -= pitch;
        }
    }
}

#if defined(__SSE2__)
// Blocks of 8 x 8 pixels are turned in registers: the eight BackBuffer rows
// of a block are transposed, and each of its columns goes out as the 16
// consecutive bytes it fills in one display row. The display receives
// exactly the pixels of the one-at-a-time copy, far fewer stores apart.
void CopyRotatedBlock(const uint16_t* source, int32_t width, uint8_t* target, ptrdiff_t pitch) {
    __m128i a[8];
    for (int32_t r = 0; r < 8; ++r) {
        a[r] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + static_cast<ptrdiff_t>(r) * width));
    }
    const __m128i b0 = _mm_unpacklo_epi16(a[0], a[1]);
    const __m128i b1 = _mm_unpackhi_epi16(a[0], a[1]);
    const __m128i b2 = _mm_unpacklo_epi16(a[2], a[3]);
    const __m128i b3 = _mm_unpackhi_epi16(a[2], a[3]);
    const __m128i b4 = _mm_unpacklo_epi16(a[4], a[5]);
    const __m128i b5 = _mm_unpackhi_epi16(a[4], a[5]);
    const __m128i b6 = _mm_unpacklo_epi16(a[6], a[7]);
    const __m128i b7 = _mm_unpackhi_epi16(a[6], a[7]);
    const __m128i c0 = _mm_unpacklo_epi32(b0, b2);
    const __m128i c1 = _mm_unpackhi_epi32(b0, b2);
    const __m128i c2 = _mm_unpacklo_epi32(b1, b3);
    const __m128i c3 = _mm_unpackhi_epi32(b1, b3);
    const __m128i c4 = _mm_unpacklo_epi32(b4, b6);
    const __m128i c5 = _mm_unpackhi_epi32(b4, b6);
    const __m128i c6 = _mm_unpacklo_epi32(b5, b7);
    const __m128i c7 = _mm_unpackhi_epi32(b5, b7);
    const __m128i columns[8] = {
        _mm_unpacklo_epi64(c0, c4), _mm_unpackhi_epi64(c0, c4), _mm_unpacklo_epi64(c1, c5),
        _mm_unpackhi_epi64(c1, c5), _mm_unpacklo_epi64(c2, c6), _mm_unpackhi_epi64(c2, c6),
        _mm_unpacklo_epi64(c3, c7), _mm_unpackhi_epi64(c3, c7),
    };
    for (int32_t column = 0; column < 8; ++column) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(target), columns[column]);
        target -= pitch;
    }
}

void CopyRotated(uint8_t* display) {
    const int32_t width = globals.bufferWidth;
    const int32_t height = globals.bufferHeight;
    if (width <= 0 || height <= 0) return;
    const ptrdiff_t pitch = globals.screenPitch;
    const int32_t blockWidth = width - width % 8;
    const int32_t blockHeight = height - height % 8;
    uint8_t* bottomRow = display + static_cast<ptrdiff_t>(globals.screenHeight - 1) * pitch;
    for (int32_t y = 0; y < blockHeight; y += 8) {
        for (int32_t x = 0; x < blockWidth; x += 8) {
            CopyRotatedBlock(globals.backBuffer + static_cast<ptrdiff_t>(y) * width + x, width,
                             bottomRow - x * pitch + static_cast<ptrdiff_t>(y) * 2, pitch);
        }
    }
    CopyRotatedPixels(display, blockWidth, width, 0, blockHeight);
    CopyRotatedPixels(display, 0, width, blockHeight, height);
}
#else
void CopyRotated(uint8_t* display) {
    CopyRotatedPixels(display, 0, globals.bufferWidth, 0, globals.bufferHeight);
}
#endif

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
