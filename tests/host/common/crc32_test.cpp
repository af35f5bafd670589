// Our CRC-32 against zlib's, which the traces and recordings were checked
// with before: the same checksum for any bytes, however they are split.
#include "host/common/crc32.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <vector>

namespace {

uint32_t ZlibCrc(uint32_t crc, const uint8_t* bytes, size_t size) {
    return static_cast<uint32_t>(crc32(crc, bytes, static_cast<uInt>(size)));
}

TEST(Crc32, TheCheckValueAndNothing) {
    EXPECT_EQ(NextCrc32(0, "123456789", 9), 0xCBF43926u);
    EXPECT_EQ(NextCrc32(0, "", 0), 0u);
    EXPECT_EQ(NextCrc32(0x12345678u, "", 0), 0x12345678u);
}

// Lengths around the eight-byte step, from every offset, in pieces.
TEST(Crc32, AsZlibForAnyLengthOffsetAndSplit) {
    std::vector<uint8_t> bytes(4099);
    uint32_t state = 1;
    for (uint8_t& byte : bytes) {
        state = state * 1664525u + 1013904223u;
        byte = static_cast<uint8_t>(state >> 24);
    }
    for (size_t offset = 0; offset < 9; ++offset) {
        for (size_t size :
             {size_t{1}, size_t{7}, size_t{8}, size_t{9}, size_t{15}, size_t{16}, size_t{17}, size_t{4090}}) {
            EXPECT_EQ(NextCrc32(0, bytes.data() + offset, size), ZlibCrc(0, bytes.data() + offset, size))
                << "offset " << offset << ", " << size << " bytes";
        }
    }
    const uint32_t whole = ZlibCrc(0, bytes.data(), bytes.size());
    for (size_t split : {size_t{1}, size_t{5}, size_t{8}, size_t{2048}, size_t{4098}}) {
        const uint32_t first = NextCrc32(0, bytes.data(), split);
        EXPECT_EQ(NextCrc32(first, bytes.data() + split, bytes.size() - split), whole) << "split at " << split;
    }
}

}  // namespace
