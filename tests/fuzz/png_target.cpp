// The picture tool's PNG reader over arbitrary bytes. The reader takes a
// path, so the bytes go to an in-memory file first. Every whole chunk's CRC
// is made right before: a changed chunk would otherwise almost always be
// refused by its CRC, and the fuzzer would never get past the checks into
// the chunks' contents (a wrong CRC is libpng's own business).
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "host/common/crc32.h"

#include "tests/fuzz/targets.h"
#include "tools/common/picture_size.h"
#include "tools/png/png_io.h"

namespace {

// Headers may promise up to kMaxPictureSide x kMaxPictureSide pixels, a buffer of a
// quarter gigabyte each time; such inputs reach nothing a smaller picture
// does not, so they are left out.
constexpr uint64_t kMaxPixels = 1u << 22;

uint32_t BigEndian(const uint8_t* bytes) {
    return static_cast<uint32_t>(bytes[0]) << 24 | static_cast<uint32_t>(bytes[1]) << 16 |
           static_cast<uint32_t>(bytes[2]) << 8 | bytes[3];
}

// The most pixels an IHDR chunk of the input promises, wherever it stands:
// once the fuzzer has moved the chunks about, the one libpng reads need
// not be the first.
uint64_t HeaderPixels(const uint8_t* data, size_t size) {
    uint64_t most = 0;
    for (size_t at = 0; at + 12 <= size; ++at) {
        if (std::memcmp(data + at, "IHDR", 4) != 0) continue;
        const uint64_t width = BigEndian(data + at + 4);
        const uint64_t height = BigEndian(data + at + 8);
        if (width <= kMaxPictureSide && height <= kMaxPictureSide) most = std::max(most, width * height);
    }
    return most;
}

// The bytes, each whole chunk after the signature with the CRC of its type
// and data; a chunk that runs past the end and whatever follows stay as
// they are.
std::vector<uint8_t> WithChunkCrcs(const uint8_t* data, size_t size) {
    constexpr size_t kSignature = 8;
    constexpr size_t kChunkFrame = 12;  // length, type, CRC
    std::vector<uint8_t> bytes(data, data + size);
    size_t at = kSignature;
    while (at + kChunkFrame <= size) {
        const size_t length = BigEndian(&bytes[at]);
        if (length > size - at - kChunkFrame) break;
        const uint32_t crc = NextCrc32(0, &bytes[at + 4], length + 4);
        for (size_t i = 0; i < 4; ++i) bytes[at + 8 + length + i] = static_cast<uint8_t>(crc >> (24 - 8 * i));
        at += kChunkFrame + length;
    }
    return bytes;
}

}  // namespace

bool FuzzPng(const uint8_t* data, size_t size) {
    if (HeaderPixels(data, size) > kMaxPixels) return false;
    const int fd = memfd_create("fuzz-png", 0);
    if (fd < 0) __builtin_trap();
    const std::vector<uint8_t> bytes = WithChunkCrcs(data, size);
    size_t written = 0;
    while (written < size) {
        const ssize_t n = write(fd, bytes.data() + written, size - written);
        if (n <= 0) __builtin_trap();
        written += static_cast<size_t>(n);
    }
    PngPixels pixels;
    std::string error;
    const bool read = ReadPng("/proc/self/fd/" + std::to_string(fd), pixels, error);
    if (read) {
        if (pixels.rgba.size() != static_cast<size_t>(pixels.width) * pixels.height * 4) __builtin_trap();
    } else if (error.empty()) {
        __builtin_trap();
    }
    close(fd);
    return read;
}
