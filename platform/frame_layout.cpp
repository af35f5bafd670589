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

void WidenFrameToRgba(const uint8_t* frame, int32_t framePitch, uint8_t* rgba) {
    for (int32_t y = 0; y < kFrameHeight; ++y) {
        const uint8_t* source = frame + y * framePitch;
        for (int32_t x = 0; x < kFrameWidth; ++x) {
            uint16_t pixel = 0;
            std::memcpy(&pixel, source + 2 * x, 2);
            const Rgb8 wide = WidenRgb565Pixel(pixel);
            rgba[0] = wide.red;
            rgba[1] = wide.green;
            rgba[2] = wide.blue;
            rgba[3] = 0xFF;
            rgba += 4;
        }
    }
}
