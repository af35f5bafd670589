// The picture tool's PNG reader over arbitrary bytes. The reader takes a
// path, so the bytes go to an in-memory file first.
#include <sys/mman.h>
#include <unistd.h>

#include <string>

#include "tests/fuzz/targets.h"
#include "tools/common/picture_size.h"
#include "tools/png/png_io.h"

namespace {

// Headers may promise up to kMaxPictureSide x kMaxPictureSide pixels, a buffer of a
// quarter gigabyte each time; such inputs reach nothing a smaller picture
// does not, so they are left out.
constexpr uint64_t kMaxPixels = 1u << 22;

uint64_t HeaderPixels(const uint8_t* data, size_t size) {
    if (size < 24) return 0;
    uint64_t width = 0;
    uint64_t height = 0;
    for (size_t i = 0; i < 4; ++i) {
        width = width << 8 | data[16 + i];
        height = height << 8 | data[20 + i];
    }
    return width > kMaxPictureSide || height > kMaxPictureSide ? 0 : width * height;
}

}  // namespace

void FuzzPng(const uint8_t* data, size_t size) {
    if (HeaderPixels(data, size) > kMaxPixels) return;
    const int fd = memfd_create("fuzz-png", 0);
    if (fd < 0) __builtin_trap();
    size_t written = 0;
    while (written < size) {
        const ssize_t n = write(fd, data + written, size - written);
        if (n <= 0) __builtin_trap();
        written += static_cast<size_t>(n);
    }
    PngPixels pixels;
    std::string error;
    if (ReadPng("/proc/self/fd/" + std::to_string(fd), pixels, error)) {
        if (pixels.rgba.size() != static_cast<size_t>(pixels.width) * pixels.height * 4) __builtin_trap();
    } else if (error.empty()) {
        __builtin_trap();
    }
    close(fd);
}
