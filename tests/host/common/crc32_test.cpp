// Our CRC-32 against zlib's, which the traces and recordings were checked
// with before: the same checksum for any bytes, however they are split, on
// every way this processor can work it out.
#include "host/common/crc32.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <vector>

namespace {

uint32_t ZlibCrc(uint32_t crc, const uint8_t* bytes, size_t size) {
    return static_cast<uint32_t>(crc32(crc, bytes, static_cast<uInt>(size)));
}

std::vector<uint8_t> RandomBytes(size_t size) {
    std::vector<uint8_t> bytes(size);
    uint32_t state = 1;
    for (uint8_t& byte : bytes) {
        state = state * 1664525u + 1013904223u;
        byte = static_cast<uint8_t>(state >> 24);
    }
    return bytes;
}

class Crc32 : public testing::TestWithParam<Crc32Path> {};

TEST_P(Crc32, TheCheckValueAndNothing) {
    const Crc32Path path = GetParam();
    EXPECT_EQ(path.next(0, "123456789", 9), 0xCBF43926u);
    EXPECT_EQ(path.next(0, "", 0), 0u);
    EXPECT_EQ(path.next(0x12345678u, "", 0), 0x12345678u);
}

// Every length up to well past the folding's widest step (256 bytes) and
// its 16-byte tail, from each of 16
// offsets, after no bytes and after some; then the two areas a race pass's
// trace covers (153,600 bytes each), and lengths around them.
TEST_P(Crc32, AsZlibForEveryLengthAndOffset) {
    const Crc32Path path = GetParam();
    const std::vector<uint8_t> bytes = RandomBytes(153600 + 64);
    for (size_t offset = 0; offset < 16; ++offset) {
        for (size_t size = 0; size <= 1100; ++size) {
            for (uint32_t before : {0u, 0xA5A5A5A5u}) {
                ASSERT_EQ(path.next(before, bytes.data() + offset, size), ZlibCrc(before, bytes.data() + offset, size))
                    << path.name << ": offset " << offset << ", " << size << " bytes after " << before;
            }
        }
        for (size_t size : {size_t{4095}, size_t{4096}, size_t{4097}, size_t{153599}, size_t{153600}, size_t{153601}}) {
            EXPECT_EQ(path.next(0, bytes.data() + offset, size), ZlibCrc(0, bytes.data() + offset, size))
                << path.name << ": offset " << offset << ", " << size << " bytes";
        }
    }
}

// Bytes that are all ones or all zeros, where a lost carry or a misplaced
// half would show in every lane alike.
TEST_P(Crc32, AsZlibForUniformBytes) {
    const Crc32Path path = GetParam();
    for (uint8_t fill : {uint8_t{0x00}, uint8_t{0xFF}}) {
        const std::vector<uint8_t> bytes(1000, fill);
        for (size_t size : {size_t{64}, size_t{80}, size_t{127}, size_t{128}, size_t{1000}}) {
            EXPECT_EQ(path.next(0, bytes.data(), size), ZlibCrc(0, bytes.data(), size))
                << path.name << ": " << size << " bytes of " << uint32_t{fill};
        }
    }
}

TEST_P(Crc32, AsZlibInPieces) {
    const Crc32Path path = GetParam();
    const std::vector<uint8_t> bytes = RandomBytes(4099);
    const uint32_t whole = ZlibCrc(0, bytes.data(), bytes.size());
    for (size_t split :
         {size_t{1}, size_t{5}, size_t{8}, size_t{63}, size_t{64}, size_t{2048}, size_t{4035}, size_t{4098}}) {
        const uint32_t first = path.next(0, bytes.data(), split);
        EXPECT_EQ(path.next(first, bytes.data() + split, bytes.size() - split), whole)
            << path.name << ": split at " << split;
    }
}

std::vector<Crc32Path> Runnable() {
    int32_t count = 0;
    const Crc32Path* paths = RunnableCrc32Paths(count);
    return std::vector<Crc32Path>(paths, paths + count);
}

INSTANTIATE_TEST_SUITE_P(EveryPath, Crc32, testing::ValuesIn(Runnable()),
                         [](const testing::TestParamInfo<Crc32Path>& info) { return std::string(info.param.name); });

// The checksum the program uses is the last way this processor runs, the
// plain one where it runs no other.
TEST(Crc32Choice, TheLastRunnablePath) {
    int32_t count = 0;
    const Crc32Path* paths = RunnableCrc32Paths(count);
    ASSERT_GE(count, 1);
    EXPECT_STREQ(paths[0].name, "plain");
    const std::vector<uint8_t> bytes = RandomBytes(1000);
    EXPECT_EQ(NextCrc32(7, bytes.data(), bytes.size()), paths[count - 1].next(7, bytes.data(), bytes.size()));
}

}  // namespace
