/*
 * Turns the display memory into an upright, enlarged picture of four-byte pixels. Each source
 * pixel is widened once and repeated along its row, and the finished row is then copied for the
 * other lines of the square.
 */
#include "tools/replay/video/screen_picture.h"

#include <cstddef>
#include <cstring>

#include "host/common/frame_layout.h"

void DrawScreenPicture(const uint8_t* display, int32_t scale, uint8_t* picture, int32_t pitch) {
    constexpr int32_t kUprightPitch = kFrameWidth * 2;
    uint8_t upright[kUprightPitch * kFrameHeight];
    TurnUpright(display, upright, kUprightPitch);
    const size_t rowBytes = static_cast<size_t>(kFrameWidth) * static_cast<size_t>(scale) * kScreenPictureBytesPerPixel;
    for (int32_t y = 0; y < kFrameHeight; ++y) {
        // At scale 3, display row 2 starts at picture row 6.
        uint8_t* row = picture + static_cast<ptrdiff_t>(y) * scale * pitch;
        uint8_t* out = row;
        for (int32_t x = 0; x < kFrameWidth; ++x) {
            uint16_t pixel = 0;
            std::memcpy(&pixel, upright + y * kUprightPitch + 2 * x, sizeof pixel);
            const Rgb8 wide = WidenRgb565Pixel(pixel);
            for (int32_t copy = 0; copy < scale; ++copy) {
                out[0] = wide.blue;
                out[1] = wide.green;
                out[2] = wide.red;
                out[3] = 0;
                out += kScreenPictureBytesPerPixel;
            }
        }
        // Copies only the pixels' bytes, so any padding up to `pitch` is left as it was. At scale
        // 1 nothing is copied.
        for (int32_t copy = 1; copy < scale; ++copy) std::memcpy(row + copy * pitch, row, rowBytes);
    }
}
