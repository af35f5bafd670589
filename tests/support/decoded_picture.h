#pragma once
// A picture of the embedded resources decoded with the game's LoadPicture,
// with the helpers the picture tests share.
#include <cstdint>
#include <cstdlib>

#include "gfx/image.h"
#include "gfx/pic_decoder.h"

class DecodedPicture {
public:
    explicit DecodedPicture(int32_t id) { loaded_ = LoadPicture(image_, id); }
    ~DecodedPicture() { ReleaseImage(image_); }
    DecodedPicture(const DecodedPicture&) = delete;
    DecodedPicture& operator=(const DecodedPicture&) = delete;

    bool Loaded() const { return loaded_; }
    int32_t Width() const { return image_.width; }
    int32_t Height() const { return image_.height; }
    uint16_t At(int32_t x, int32_t y) const { return image_.pixels[static_cast<size_t>(y) * image_.width + x]; }

private:
    Image image_;
    bool loaded_ = false;
};

// The largest difference of the three channels of two RGB565 pixels, each
// channel scaled to 0..63 so red and blue weigh like green.
inline int32_t ChannelDistance(uint16_t a, uint16_t b) {
    const int32_t dr = std::abs(((a >> 11) & 31) - ((b >> 11) & 31)) * 2;
    const int32_t dg = std::abs(((a >> 5) & 63) - ((b >> 5) & 63));
    const int32_t db = std::abs((a & 31) - (b & 31)) * 2;
    return dr > dg ? (dr > db ? dr : db) : (dg > db ? dg : db);
}
