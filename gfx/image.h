#pragma once
// Decoded pictures: an Image is one RGB565 picture, a SpriteStrip the same
// object at several sizes (index 0 the smallest).
#include <cstdint>

// The RGB565 value of transparent pixels for the keyed blits (pure blue).
constexpr uint16_t KeyColour = 0x001F;

struct Image {
    int32_t width = 0;
    int32_t height = 0;
    uint16_t* pixels = nullptr;  // width x height pixels, row by row; owned
};

struct SpriteStrip {
    Image* images = nullptr;  // one block of count Images; owned
    uint8_t count = 0;
};

// Frees the pixels if there are any; the fields are left as they are.
void ReleaseImage(Image& image);
// Releases every Image from the last to the first, then the array.
void ReleaseSpriteStrip(SpriteStrip& strip);
