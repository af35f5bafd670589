#include "host/common/frame_layout.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "gfx/pixel_paths.h"

FrameLayout FitFrame(int32_t areaWidth, int32_t areaHeight) {
    const int32_t upright = std::min(areaWidth / kFrameWidth, areaHeight / kFrameHeight);
    const int32_t turned = std::min(areaWidth / kDisplayWidth, areaHeight / kDisplayHeight);
    if (upright == 0 && turned > 0) {
        return FrameLayout{turned, (areaWidth - kDisplayWidth * turned) / 2, (areaHeight - kDisplayHeight * turned) / 2,
                           true};
    }
    const int32_t scale = std::max(1, upright);
    return FrameLayout{scale, (areaWidth - kFrameWidth * scale) / 2, (areaHeight - kFrameHeight * scale) / 2, false};
}

int32_t StartScale(int32_t desktopWidth, int32_t desktopHeight) {
    return std::max(2, FitFrame(desktopWidth, desktopHeight).scale);
}

void AreaPointToDisplay(const FrameLayout& layout, int32_t areaX, int32_t areaY, int32_t& displayX, int32_t& displayY) {
    if (layout.turned) {
        displayX = std::clamp((areaX - layout.x) / layout.scale, 0, kDisplayWidth - 1);
        displayY = std::clamp((areaY - layout.y) / layout.scale, 0, kDisplayHeight - 1);
        return;
    }
    const int32_t frameX = std::clamp((areaX - layout.x) / layout.scale, 0, kFrameWidth - 1);
    const int32_t frameY = std::clamp((areaY - layout.y) / layout.scale, 0, kFrameHeight - 1);
    displayX = frameY;
    displayY = kDisplayHeight - 1 - frameX;
}

void TurnUpright(const uint8_t* display, uint8_t* frame, int32_t framePitch) {
    // Frame row y is display column y read from the bottom display row up:
    // the transpose of the display's rows taken upwards.
    const uint8_t* bottomRow = display + (kDisplayHeight - 1) * kDisplayPitch;
    ChosenPixelPaths().transpose(bottomRow, -kDisplayPitch, frame, framePitch, kDisplayHeight, kDisplayWidth);
}

namespace {

// A channel widened to 8 bits by repeating its top bits below it, so that 0
// stays 0 and the largest value becomes 255.
constexpr uint32_t WidenFiveBits(uint32_t value) { return value << 3 | value >> 2; }
constexpr uint32_t WidenSixBits(uint32_t value) { return value << 2 | value >> 4; }

}  // namespace

Rgb8 WidenRgb565Pixel(uint16_t pixel) {
    return Rgb8{static_cast<uint8_t>(WidenFiveBits(pixel >> 11)),
                static_cast<uint8_t>(WidenSixBits((pixel >> 5) & 0x3Fu)),
                static_cast<uint8_t>(WidenFiveBits(pixel & 0x1Fu))};
}

namespace {

constexpr int32_t kRgbaBytes = 4;

// Where red, green, blue and alpha sit in a 32-bit word that this machine
// stores as the bytes R, G, B, A.
constexpr bool kLittleEndian = std::endian::native == std::endian::little;
constexpr int32_t kRedShift = kLittleEndian ? 0 : 24;
constexpr int32_t kGreenShift = kLittleEndian ? 8 : 16;
constexpr int32_t kBlueShift = kLittleEndian ? 16 : 8;
constexpr int32_t kAlphaShift = kLittleEndian ? 24 : 0;

// Frame rows are made a band at a time: the display's columns for them are
// turned upright in RGB565 by the pixel paths' turn, in its blocks, and the
// band (5 KiB) is widened while it is still in the cache.
constexpr int32_t kBandRows = 8;
static_assert(kFrameHeight % kBandRows == 0);
constexpr int32_t kBandPixels = kBandRows * kFrameWidth;

// As WidenRgb565Pixel, a whole word a pixel: a plain loop over words, which
// the compiler makes vector code of.
void WidenToRgba(const uint8_t* pixels, uint8_t* rgba, int32_t count) {
    for (int32_t i = 0; i < count; ++i) {
        uint16_t pixel = 0;
        std::memcpy(&pixel, pixels + 2 * i, 2);
        const uint32_t word = WidenFiveBits(pixel >> 11) << kRedShift |
                              WidenSixBits((pixel >> 5) & 0x3Fu) << kGreenShift |
                              WidenFiveBits(pixel & 0x1Fu) << kBlueShift | uint32_t{0xFF} << kAlphaShift;
        std::memcpy(rgba + i * kRgbaBytes, &word, kRgbaBytes);
    }
}

}  // namespace

void TurnUprightToRgba(const uint8_t* display, uint8_t* rgba) {
    uint8_t band[kBandPixels * 2];
    const uint8_t* bottomRow = display + (kDisplayHeight - 1) * kDisplayPitch;
    for (int32_t top = 0; top < kFrameHeight; top += kBandRows) {
        // Frame rows top .. top + kBandRows - 1: display columns top .. read
        // from the bottom display row up, as TurnUpright reads them.
        ChosenPixelPaths().transpose(bottomRow + 2 * top, -kDisplayPitch, band, kFrameWidth * 2, kDisplayHeight,
                                     kBandRows);
        WidenToRgba(band, rgba + top * kFrameWidth * kRgbaBytes, kBandPixels);
    }
}
