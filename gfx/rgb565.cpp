// RGB565 conversion with the scaling the game's colour key depends on: the
// channel is scaled through a fixed-point fraction of 100000, so that exactly
// the colours with red 0..8, green 0..4 and blue 255 become the key 0x001F.
#include "gfx/rgb565.h"

#include <cstring>

namespace {

constexpr uint32_t Scale(uint32_t value, uint32_t top) { return ((value * 100000 / 255) * top) / 100000; }

constexpr uint32_t Scale5(uint32_t value) { return Scale(value, 31); }

constexpr uint32_t Scale6(uint32_t value) { return Scale(value, 63); }

// Every channel byte's share of the 16-bit pixel, worked out once at build
// time by the same scaling: the conversion is then three lookups a pixel.
struct ChannelTables {
    uint16_t red[256];
    uint16_t green[256];
    uint16_t blue[256];
};

constexpr ChannelTables MakeChannelTables() {
    ChannelTables tables{};
    for (uint32_t v = 0; v < 256; ++v) {
        tables.red[v] = static_cast<uint16_t>(Scale5(v) << 11);
        tables.green[v] = static_cast<uint16_t>(Scale6(v) << 5);
        tables.blue[v] = static_cast<uint16_t>(Scale5(v));
    }
    return tables;
}

constexpr ChannelTables kChannels = MakeChannelTables();

}  // namespace

void ConvertToRgb565(uint8_t* work, size_t pixelCount) {
    const uint8_t* source = work;
    uint8_t* target = work;
    for (size_t i = 0; i < pixelCount; ++i) {
        const uint16_t pixel =
            static_cast<uint16_t>(kChannels.red[source[2]] | kChannels.green[source[1]] | kChannels.blue[source[0]]);
        source += 3;
        std::memcpy(target, &pixel, sizeof pixel);
        target += 2;
    }
}
