#pragma once
// The header of a "PIC" resource (Softimage PIC, 8 bits per channel).
#include <cstdint>

#include "gfx/pic_cursor.h"

struct PicHeaderInfo {
    uint16_t width = 0;
    uint16_t height = 0;
    bool hasRgb = false;
    bool hasAlpha = false;
    uint8_t rgbCompression = 0;
    uint8_t alphaCompression = 0;
};

// Packet compression types.
constexpr uint8_t kPicUncompressed = 0;
constexpr uint8_t kPicPureRunLength = 1;
constexpr uint8_t kPicMixedRunLength = 2;

// Reads the header and the channel packets and leaves the cursor at the first
// byte of pixel data. False for a wrong magic or identifier, a header or
// packet list cut short by the end of the resource, a packet whose values are
// not 8 bits, and the packets this loader does not decode: pure run-length
// packets (type 1) and a packet that holds alpha together with colours.
bool ParsePicHeader(PicCursor& cursor, PicHeaderInfo& info);
