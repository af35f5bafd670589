// Header and channel packets of a "PIC" resource. Multi-byte numbers are
// big-endian.
#include "gfx/pic_header.h"

#include <cstring>

namespace {

constexpr uint8_t kMagic[4] = {0x53, 0x80, 0xF6, 0x34};
constexpr size_t kIdentifierOffset = 88;
constexpr size_t kWidthOffset = 92;
constexpr size_t kHeightOffset = 94;
constexpr size_t kPacketsOffset = 104;
constexpr size_t kPacketSize = 4;

constexpr uint8_t kRed = 0x80;
constexpr uint8_t kGreen = 0x40;
constexpr uint8_t kBlue = 0x20;
constexpr uint8_t kAlpha = 0x10;
constexpr uint8_t kColours = kRed | kGreen | kBlue;

uint16_t ReadU16(const uint8_t* bytes) {
    return static_cast<uint16_t>(static_cast<uint32_t>(bytes[0]) << 8 | bytes[1]);
}

}  // namespace

bool ParsePicHeader(PicCursor& cursor, PicHeaderInfo& info) {
    if (Remaining(cursor) < kPacketsOffset) return false;
    const uint8_t* header = cursor.next;
    if (std::memcmp(header, kMagic, sizeof kMagic) != 0) return false;
    if (std::memcmp(header + kIdentifierOffset, "PICT", 4) != 0) return false;
    info.width = ReadU16(header + kWidthOffset);
    info.height = ReadU16(header + kHeightOffset);
    info.hasRgb = false;
    info.hasAlpha = false;
    cursor.next = header + kPacketsOffset;

    for (;;) {
        if (Remaining(cursor) < kPacketSize) return false;
        const uint8_t chained = cursor.next[0];
        const uint8_t size = cursor.next[1];
        const uint8_t type = cursor.next[2];
        const uint8_t mask = cursor.next[3];
        cursor.next += kPacketSize;
        if (size != 8) return false;
        // Pure run-length data is not laid out like uncompressed rows, so
        // reading it as such would only give wrong pixels: it is rejected.
        if (type == kPicPureRunLength) return false;
        // Alpha interleaved with the colours in one packet would need a
        // four-byte pixel: rejected; alpha is decoded only in a packet of
        // its own after the colours.
        if ((mask & kAlpha) != 0 && (mask & kColours) != 0) return false;
        if ((mask & kColours) == kColours) {
            info.hasRgb = true;
            info.rgbCompression = type;
        }
        if ((mask & kAlpha) != 0) {
            info.hasAlpha = true;
            info.alphaCompression = type;
        }
        if (chained == 0) return true;
    }
}
