// RGB565 conversion with the scaling the game's colour key depends on: the
// channel is scaled through a fixed-point fraction of 100000, so that exactly
// the colours with red 0..8, green 0..4 and blue 255 become the key 0x001F.
#include "gfx/rgb565.h"

#include <cstring>

namespace {

uint32_t Scale(uint32_t value, uint32_t top) {
    return ((value * 100000 / 255) * top) / 100000;
}

uint32_t Scale5(uint32_t value) {
    return Scale(value, 31);
}

uint32_t Scale6(uint32_t value) {
    return Scale(value, 63);
}

}  // namespace

void ConvertToRgb565(uint8_t* work, size_t pixelCount) {
    const uint8_t* source = work;
    uint8_t* target = work;
    for (size_t i = 0; i < pixelCount; ++i) {
        const uint32_t blue = source[0];
        const uint32_t green = source[1];
        const uint32_t red = source[2];
        source += 3;
        const uint16_t pixel = static_cast<uint16_t>(Scale5(red) << 11 | Scale6(green) << 5 | Scale5(blue));
        std::memcpy(target, &pixel, sizeof pixel);
        target += 2;
    }
}
