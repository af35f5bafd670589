// PIC writer. The mixed run-length form uses all three run kinds: literal
// runs of up to 128 values, short repeats of 2 to 128 and the long repeat
// with a 16-bit count for more than 128.
#include "assets/pic/pic_writer.h"

#include <cstring>

namespace {

constexpr uint8_t kMagic[4] = {0x53, 0x80, 0xF6, 0x34};
constexpr uint8_t kRgbMask = 0xE0;
constexpr uint8_t kAlphaMask = 0x10;

// High byte first, so 320 (0x0140) goes out as 0x01, 0x40. Bits above the low 16 are dropped, so
// callers must keep values within 0xFFFF.
void PutU16(std::vector<uint8_t>& out, uint32_t value) {
    out.push_back(static_cast<uint8_t>(value >> 8));
    out.push_back(static_cast<uint8_t>(value));
}

void PutBytes(std::vector<uint8_t>& out, const uint8_t* bytes, size_t count) {
    out.insert(out.end(), bytes, bytes + count);
}

void WriteHeader(std::vector<uint8_t>& out, const PicPicture& picture, PicCompression compression) {
    PutBytes(out, kMagic, 4);
    const uint8_t version[4] = {0x40, 0x4C, 0xCC, 0xCD};  // 3.2 as a big-endian float
    PutBytes(out, version, 4);
    // Zero-filled, and the copy stops at 79 characters, so the fixed 80-byte field always ends in
    // a zero.
    char comment[80] = {};
    std::strncpy(comment, "Kelvarin", sizeof comment - 1);
    PutBytes(out, reinterpret_cast<const uint8_t*>(comment), sizeof comment);
    PutBytes(out, reinterpret_cast<const uint8_t*>("PICT"), 4);
    PutU16(out, picture.width);
    PutU16(out, picture.height);
    const uint8_t aspect[4] = {0x3F, 0x80, 0x00, 0x00};  // 1.0
    PutBytes(out, aspect, 4);
    PutU16(out, 3);  // full frame
    PutU16(out, 0);  // padding
    const bool withAlpha = !picture.alpha.empty();
    const uint8_t type = static_cast<uint8_t>(compression);
    // The leading 1 announces that another packet follows; without alpha it is 0 and this packet
    // ends the list.
    const uint8_t rgbPacket[4] = {static_cast<uint8_t>(withAlpha ? 1 : 0), 8, type, kRgbMask};
    PutBytes(out, rgbPacket, 4);
    if (withAlpha) {
        const uint8_t alphaPacket[4] = {0, 8, type, kAlphaMask};
        PutBytes(out, alphaPacket, 4);
    }
}

// One scanline of values of `size` bytes each, run-length coded.
void WriteRunLengthRow(std::vector<uint8_t>& out, const uint8_t* row, uint32_t width, uint32_t size) {
    auto same = [&](uint32_t a, uint32_t b) { return std::memcmp(row + a * size, row + b * size, size) == 0; };
    uint32_t x = 0;
    while (x < width) {
        uint32_t repeat = 1;
        while (x + repeat < width && same(x, x + repeat)) ++repeat;
        // The marker 128 belongs to neither other form. A repeat of 200 becomes 128, 0x00, 0xC8
        // and the value once; anything beyond 0xFFFF is left for the next turn of the loop.
        if (repeat > 128) {
            out.push_back(128);
            const uint32_t count = repeat > 0xFFFF ? 0xFFFF : repeat;
            PutU16(out, count);
            PutBytes(out, row + x * size, size);
            x += count;
        } else if (repeat >= 2) {
            // Repeats of 2 to 128 map to 129 to 255, clear of the long marker and of the literal
            // codes 0 to 127.
            out.push_back(static_cast<uint8_t>(repeat + 127));
            PutBytes(out, row + x * size, size);
            x += repeat;
        } else {
            // Literal run up to the next pair of equal values.
            uint32_t count = 1;
            // For A B C C the count stops at 2, so the pair of Cs starts a repeat of its own. The
            // innermost width test lets the last value join the run without comparing past the
            // row's end.
            while (x + count < width && count < 128 && !(x + count + 1 < width && same(x + count, x + count + 1))) {
                ++count;
            }
            out.push_back(static_cast<uint8_t>(count - 1));
            PutBytes(out, row + x * size, static_cast<size_t>(count) * size);
            x += count;
        }
    }
}

void WriteRow(std::vector<uint8_t>& out, const uint8_t* row, uint32_t width, uint32_t size,
              PicCompression compression) {
    if (compression == PicCompression::MixedRunLength) {
        WriteRunLengthRow(out, row, width, size);
    } else {
        PutBytes(out, row, static_cast<size_t>(width) * size);
    }
}

}  // namespace

void NudgeNearKeyColours(PicPicture& picture) {
    for (size_t i = 0; i + 2 < picture.rgb.size(); i += 3) {
        uint8_t* p = &picture.rgb[i];
        const bool isKey = p[0] == kKeyRed && p[1] == kKeyGreen && p[2] == kKeyBlue;
        const bool decodesToKey = p[0] <= 8 && p[1] <= 4 && p[2] == 255;
        // The key itself is left alone so it stays transparent, while (3, 2, 255) becomes (3, 5,
        // 255). EncodePic does not do this, so call it beforehand.
        if (decodesToKey && !isKey) p[1] = 5;  // green 5 decodes to 1: opaque, visibly the same blue
    }
}

std::vector<uint8_t> EncodePic(const PicPicture& picture, PicCompression compression) {
    std::vector<uint8_t> out;
    // 112 is the header's size with both packets; 4 bytes a pixel hold uncompressed colour and
    // alpha.
    out.reserve(112 + static_cast<size_t>(picture.width) * picture.height * 4);
    WriteHeader(out, picture, compression);
    const bool withAlpha = !picture.alpha.empty();
    for (uint32_t y = 0; y < picture.height; ++y) {
        // Each row is coded separately, so no run crosses into the next, and colour precedes alpha
        // as in the header's packets. The vectors must hold as many values as width and height
        // promise.
        WriteRow(out, &picture.rgb[static_cast<size_t>(y) * picture.width * 3], picture.width, 3, compression);
        if (withAlpha)
            WriteRow(out, &picture.alpha[static_cast<size_t>(y) * picture.width], picture.width, 1, compression);
    }
    return out;
}
