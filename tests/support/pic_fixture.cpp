#include "tests/support/pic_fixture.h"

#include <cstring>

namespace {

// Colour of pixel x of row y: runs of differing colours, then a short repeat,
// then (for x >= 64) one long stretch of a single colour.
void PatternColour(uint32_t x, uint32_t y, uint8_t* rgb) {
    uint32_t value;
    if (x < 40) {
        value = x * 37 + y * 11;  // differing neighbours: literal runs
    } else if (x < 64) {
        value = 1000 + (x / 8) * 3 + y;  // groups of eight: short repeats
    } else {
        value = 2000 + y;  // one colour to the end of the row: a long repeat
    }
    rgb[0] = static_cast<uint8_t>(value * 7);
    rgb[1] = static_cast<uint8_t>(value * 13 + 5);
    rgb[2] = static_cast<uint8_t>(value * 29 + 3);
}

}  // namespace

PicPicture PatternPicture(uint16_t width, uint16_t height, bool withAlpha) {
    PicPicture picture;
    picture.width = width;
    picture.height = height;
    picture.rgb.resize(static_cast<size_t>(width) * height * 3);
    for (uint32_t y = 0; y < height; ++y) {
        for (uint32_t x = 0; x < width; ++x) {
            PatternColour(x, y, &picture.rgb[(static_cast<size_t>(y) * width + x) * 3]);
        }
    }
    if (withAlpha) {
        picture.alpha.resize(static_cast<size_t>(width) * height);
        for (size_t i = 0; i < picture.alpha.size(); ++i) {
            const uint8_t* rgb = &picture.rgb[i * 3];
            picture.alpha[i] = static_cast<uint8_t>(rgb[0] ^ rgb[2]);
        }
    }
    return picture;
}

std::vector<uint8_t> PicHeaderBytes(uint16_t width, uint16_t height,
                                    const std::vector<std::array<uint8_t, 4>>& packets) {
    std::vector<uint8_t> bytes(104, 0);
    const uint8_t magic[4] = {0x53, 0x80, 0xF6, 0x34};
    std::memcpy(bytes.data(), magic, 4);
    std::memcpy(bytes.data() + 88, "PICT", 4);
    bytes[92] = static_cast<uint8_t>(width >> 8);
    bytes[93] = static_cast<uint8_t>(width);
    bytes[94] = static_cast<uint8_t>(height >> 8);
    bytes[95] = static_cast<uint8_t>(height);
    for (const auto& packet : packets) bytes.insert(bytes.end(), packet.begin(), packet.end());
    return bytes;
}

void PicResources::Add(int32_t id, const std::vector<uint8_t>& bytes) {
    files_.push_back(bytes);
    entries_.push_back(ResourceEntry{"PIC", id, nullptr, static_cast<uint32_t>(bytes.size())});
}

void PicResources::Use() {
    for (size_t i = 0; i < entries_.size(); ++i) entries_[i].bytes = files_[i].data();
    UseResourceTable(ResourceTable{entries_.data(), static_cast<uint32_t>(entries_.size())});
}
