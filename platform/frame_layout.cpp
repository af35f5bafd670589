#include "platform/frame_layout.h"

#include <algorithm>
#include <cstring>

#include "gfx/pixel_paths.h"

FrameLayout FitFrame(int32_t areaWidth, int32_t areaHeight) {
    const int32_t scale = std::max(1, std::min(areaWidth / kFrameWidth, areaHeight / kFrameHeight));
    return FrameLayout{scale, (areaWidth - kFrameWidth * scale) / 2, (areaHeight - kFrameHeight * scale) / 2};
}

int32_t StartScale(int32_t desktopWidth, int32_t desktopHeight) {
    return std::max(2, FitFrame(desktopWidth, desktopHeight).scale);
}

void AreaPointToDisplay(const FrameLayout& layout, int32_t areaX, int32_t areaY, int32_t& displayX, int32_t& displayY) {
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

Rgb8 WidenRgb565Pixel(uint16_t pixel) {
    const uint32_t red = pixel >> 11;
    const uint32_t green = (pixel >> 5) & 0x3Fu;
    const uint32_t blue = pixel & 0x1Fu;
    return Rgb8{static_cast<uint8_t>(red << 3 | red >> 2), static_cast<uint8_t>(green << 2 | green >> 4),
                static_cast<uint8_t>(blue << 3 | blue >> 2)};
}

namespace {

constexpr int32_t kRgb565Colours = 65536;
constexpr int32_t kRgbaBytes = 4;

// Every RGB565 colour widened to RGBA, filled in at the first use.
uint8_t rgbaOfColour[kRgb565Colours][kRgbaBytes];
bool rgbaTableFilled = false;

void FillRgbaTable() {
    for (int32_t pixel = 0; pixel < kRgb565Colours; ++pixel) {
        const Rgb8 wide = WidenRgb565Pixel(static_cast<uint16_t>(pixel));
        uint8_t* entry = rgbaOfColour[pixel];
        entry[0] = wide.red;
        entry[1] = wide.green;
        entry[2] = wide.blue;
        entry[3] = 0xFF;
    }
    rgbaTableFilled = true;
}

// Frame rows are made this many at a time: each display row gives them one
// pixel each from the 16 bytes it holds for them, so the display is read
// a cache line at a time and the frame written along a few rows at once.
constexpr int32_t kRowsAtOnce = 8;
static_assert(kFrameHeight % kRowsAtOnce == 0);

}  // namespace

void TurnUprightToRgba(const uint8_t* display, uint8_t* rgba) {
    if (!rgbaTableFilled) FillRgbaTable();
    constexpr int32_t kFramePitch = kFrameWidth * kRgbaBytes;
    for (int32_t top = 0; top < kFrameHeight; top += kRowsAtOnce) {
        for (int32_t x = 0; x < kFrameWidth; ++x) {
            // Frame pixel (x, y) is display pixel (y, kDisplayHeight - 1 - x).
            const uint8_t* from = display + (kDisplayHeight - 1 - x) * kDisplayPitch + 2 * top;
            uint8_t* to = rgba + top * kFramePitch + x * kRgbaBytes;
            for (int32_t row = 0; row < kRowsAtOnce; ++row) {
                uint16_t pixel = 0;
                std::memcpy(&pixel, from + 2 * row, 2);
                std::memcpy(to + row * kFramePitch, rgbaOfColour[pixel], kRgbaBytes);
            }
        }
    }
}
