// Scanline decoding. Mixed run-length data is a sequence of runs per row,
// each starting with a count byte c: c < 128 is c + 1 literal values, c = 128
// a 16-bit big-endian count n followed by one value repeated n times, c > 128
// one value repeated c - 127 times. Uncompressed data is `width` values.
// Every run is checked against the end of the row and of the resource first.
#include "gfx/pic_rows.h"

#include <bit>
#include <cstring>

namespace {

constexpr size_t kRgbBytes = 3;
constexpr uint8_t kLongRepeat = 128;

// The fast paths below store whole words, whose last bytes may reach past
// the run into pixels not decoded yet; those are written over when their own
// run comes, so only the end of the work buffer limits them. They rely on
// the byte order of a little-endian word; elsewhere the byte loops run.
constexpr bool kWordStores = std::endian::native == std::endian::little;

// A repeated pixel is written in blocks of eight pixels: three 64-bit words.
constexpr size_t kRepeatBlock = 8 * kRgbBytes;

// Writes `count` stored pixels (red, green, blue) as blue, green, red.
void PutLiteral(const uint8_t* pixel, uint32_t count, PicOutput& output) {
    uint8_t* out = output.next;
    const size_t bytes = static_cast<size_t>(count) * kRgbBytes;
    if (kWordStores && Room(output) > bytes) {
        // One 32-bit store a pixel; its fourth byte lands on the next pixel.
        for (uint32_t i = 0; i < count; ++i, pixel += kRgbBytes, out += kRgbBytes) {
            const uint32_t bgr =
                static_cast<uint32_t>(pixel[0]) << 16 | static_cast<uint32_t>(pixel[1]) << 8 | pixel[2];
            std::memcpy(out, &bgr, sizeof bgr);
        }
    } else {
        for (uint32_t i = 0; i < count; ++i, pixel += kRgbBytes, out += kRgbBytes) {
            out[0] = pixel[2];
            out[1] = pixel[1];
            out[2] = pixel[0];
        }
    }
    output.next = out;
}

// Writes one stored pixel `count` times, reversed in the same way.
void PutRepeat(const uint8_t* pixel, uint32_t count, PicOutput& output) {
    const uint8_t blue = pixel[2];
    const uint8_t green = pixel[1];
    const uint8_t red = pixel[0];
    uint8_t* out = output.next;
    const size_t bytes = static_cast<size_t>(count) * kRgbBytes;
    const size_t blocks = (bytes + kRepeatBlock - 1) / kRepeatBlock;
    if (kWordStores && Room(output) >= blocks * kRepeatBlock) {
        // The 24 bytes of eight pixels b g r b g r ... as three words.
        const uint64_t p = static_cast<uint64_t>(red) << 16 | static_cast<uint64_t>(green) << 8 | blue;
        const uint64_t first = p | p << 24 | p << 48;
        const uint64_t second = p >> 16 | p << 8 | p << 32 | p << 56;
        const uint64_t third = p >> 8 | p << 16 | p << 40;
        for (size_t b = 0; b < blocks; ++b) {
            uint8_t* block = out + b * kRepeatBlock;
            std::memcpy(block, &first, sizeof first);
            std::memcpy(block + 8, &second, sizeof second);
            std::memcpy(block + 16, &third, sizeof third);
        }
        output.next = out + bytes;
        return;
    }
    for (uint32_t i = 0; i < count; ++i, out += kRgbBytes) {
        out[0] = blue;
        out[1] = green;
        out[2] = red;
    }
    output.next = out;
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
// one, the values are skipped. The output is advanced only when the whole
// row has been read.
bool ReadRow(uint16_t width, bool runLength, size_t valueBytes, PicCursor& cursor, PicOutput* output) {
    PicOutput row;
    if (output != nullptr) {
        if (Room(*output) < static_cast<size_t>(width) * kRgbBytes) return false;
        row = *output;
    }
    if (!runLength) {
        const size_t stored = static_cast<size_t>(width) * valueBytes;
        if (Remaining(cursor) < stored) return false;
        if (output != nullptr) PutLiteral(cursor.next, width, row);
        cursor.next += stored;
    } else {
        uint32_t counted = 0;
        while (counted < width) {
            uint32_t values = 0;
            bool literal = false;
            if (!ReadRun(cursor, values, literal)) return false;
            if (values > width - counted) return false;
            const size_t stored = (literal ? values : 1) * valueBytes;
            if (Remaining(cursor) < stored) return false;
            if (output != nullptr) {
                if (literal) {
                    PutLiteral(cursor.next, values, row);
                } else {
                    PutRepeat(cursor.next, values, row);
                }
            }
            cursor.next += stored;
            counted += values;
        }
    }
    if (output != nullptr) *output = row;
    return true;
}

}  // namespace

bool DecodeRgbRow(uint16_t width, bool runLength, PicCursor& cursor, PicOutput& output) {
    return ReadRow(width, runLength, kRgbBytes, cursor, &output);
}

bool SkipAlphaRow(uint16_t width, bool runLength, PicCursor& cursor) {
    return ReadRow(width, runLength, 1, cursor, nullptr);
}

bool DecodePicRows(const PicHeaderInfo& header, PicCursor& cursor, uint8_t* work) {
    const bool rgbRunLength = header.rgbCompression == kPicMixedRunLength;
    const bool alphaRunLength = header.alphaCompression == kPicMixedRunLength;
    PicOutput output{work, work + static_cast<size_t>(header.width) * header.height * kRgbBytes};
    for (uint32_t y = 0; y < header.height; ++y) {
        if (!DecodeRgbRow(header.width, rgbRunLength, cursor, output)) return false;
        if (header.hasAlpha && !SkipAlphaRow(header.width, alphaRunLength, cursor)) return false;
    }
    return true;
}
