#pragma once
// Writes pictures in the "PIC" format the game reads: 8-bit red, green and
// blue in one channel packet, optionally followed by an alpha packet.
#include <cstdint>
#include <vector>

enum class PicCompression : uint8_t {
    Uncompressed = 0,
    MixedRunLength = 2,
};

struct PicPicture {
    uint16_t width = 0;
    uint16_t height = 0;
    std::vector<uint8_t> rgb;    // width x height x 3 bytes: red, green, blue
    std::vector<uint8_t> alpha;  // empty, or width x height bytes
};

// The colour key, pure blue: pixels of exactly this colour are transparent.
constexpr uint8_t kKeyRed = 0;
constexpr uint8_t kKeyGreen = 0;
constexpr uint8_t kKeyBlue = 255;

// Moves every colour except the key itself that the game would decode to the
// key value (red 0..8, green 0..4, blue 255) to the nearest opaque colour.
void NudgeNearKeyColours(PicPicture& picture);

// The whole file. The alpha packet is written when picture.alpha is set.
std::vector<uint8_t> EncodePic(const PicPicture& picture, PicCompression compression);
