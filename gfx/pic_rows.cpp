// Scanline decoding. Mixed run-length data is a sequence of runs per row,
// each starting with a count byte c: c < 128 is c + 1 literal values, c = 128
// a 16-bit big-endian count n followed by one value repeated n times, c > 128
// one value repeated c - 127 times. Uncompressed data is `width` values.
// Every run is checked against the end of the row and of the resource first.
#include "gfx/pic_rows.h"

namespace {

constexpr size_t kRgbBytes = 3;
constexpr uint8_t kLongRepeat = 128;

// Writes `count` stored pixels (red, green, blue) as blue, green, red and
// returns where the next pixel goes.
uint8_t* PutLiteral(const uint8_t* pixel, uint32_t count, uint8_t* output) {
    for (uint32_t i = 0; i < count; ++i, pixel += kRgbBytes, output += kRgbBytes) {
        output[0] = pixel[2];
        output[1] = pixel[1];
        output[2] = pixel[0];
    }
    return output;
}

// Writes one stored pixel `count` times, reversed in the same way.
uint8_t* PutRepeat(const uint8_t* pixel, uint32_t count, uint8_t* output) {
    const uint8_t blue = pixel[2];
    const uint8_t green = pixel[1];
    const uint8_t red = pixel[0];
    for (uint32_t i = 0; i < count; ++i, output += kRgbBytes) {
        output[0] = blue;
        output[1] = green;
        output[2] = red;
    }
    return output;
}

// Reads the count byte of one run (and the 16-bit count of a long repeat):
// how many values it covers and whether they are stored one by one. False
// when the resource ends inside the count.
bool ReadRun(PicCursor& cursor, uint32_t& values, bool& literal) {
    if (Remaining(cursor) < 1) return false;
    const uint8_t c = *cursor.next++;
    literal = c < kLongRepeat;
    if (literal) {
        values = static_cast<uint32_t>(c) + 1;
    } else if (c == kLongRepeat) {
        if (Remaining(cursor) < 2) return false;
        values = static_cast<uint32_t>(cursor.next[0]) << 8 | cursor.next[1];
        cursor.next += 2;
    } else {
        values = static_cast<uint32_t>(c) - 127;
    }
    return true;
}

// One row of `width` values of `valueBytes` bytes each. With an output, the
// values are pixels (red, green, blue) and each is written reversed; without
// one, the values are skipped.
bool ReadRow(uint16_t width, bool runLength, size_t valueBytes, PicCursor& cursor, uint8_t** output) {
    if (!runLength) {
        const size_t stored = static_cast<size_t>(width) * valueBytes;
        if (Remaining(cursor) < stored) return false;
        if (output != nullptr) *output = PutLiteral(cursor.next, width, *output);
        cursor.next += stored;
        return true;
    }
    uint32_t counted = 0;
    while (counted < width) {
        uint32_t values = 0;
        bool literal = false;
        if (!ReadRun(cursor, values, literal)) return false;
        if (values > width - counted) return false;
        const size_t stored = (literal ? values : 1) * valueBytes;
        if (Remaining(cursor) < stored) return false;
        if (output != nullptr) {
            *output = literal ? PutLiteral(cursor.next, values, *output) : PutRepeat(cursor.next, values, *output);
        }
        cursor.next += stored;
        counted += values;
    }
    return true;
}

}  // namespace

bool DecodeRgbRow(uint16_t width, bool runLength, PicCursor& cursor, uint8_t*& output) {
    return ReadRow(width, runLength, kRgbBytes, cursor, &output);
}

bool SkipAlphaRow(uint16_t width, bool runLength, PicCursor& cursor) {
    return ReadRow(width, runLength, 1, cursor, nullptr);
}

bool DecodePicRows(const PicHeaderInfo& header, PicCursor& cursor, uint8_t* work) {
    const bool rgbRunLength = header.rgbCompression == kPicMixedRunLength;
    const bool alphaRunLength = header.alphaCompression == kPicMixedRunLength;
    uint8_t* output = work;
    for (uint32_t y = 0; y < header.height; ++y) {
        if (!DecodeRgbRow(header.width, rgbRunLength, cursor, output)) return false;
        if (header.hasAlpha && !SkipAlphaRow(header.width, alphaRunLength, cursor)) return false;
    }
    return true;
}
