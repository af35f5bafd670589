// PNG reading and writing through libpng's simplified interface, which
// catches libpng's errors itself (with setjmp) and reports them as a failed
// call with a message instead of ending the program. Files are written
// through OutputFile, whole or not at all; files are read whole first, so
// that the reason a file cannot be read is the system's, and decoded from
// memory.
#include "tools/png/png_io.h"

#include "host/common/frame_layout.h"

#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>
#include <utility>

#include "host/files/whole_file.h"
#include "tools/common/input_file.h"
#include "tools/common/picture_size.h"

namespace {

constexpr size_t kSignatureBytes = 8;

std::string Describe(const png_image& image) {
    return image.message[0] != '\0' ? std::string(image.message) : std::string("unknown PNG error");
}

// What libpng found wrong while reading from memory, in the tool's words:
// data that ends too soon is a file cut short; anything else is damage,
// shown with libpng's own account of it.
std::string ReadProblem(const png_image& image) {
    const std::string message = Describe(image);
    if (message == "read beyond end of data") return "the PNG is cut short";
    return "damaged PNG data (" + message + ")";
}

bool Write(const std::string& path, uint32_t width, uint32_t height, uint32_t format, size_t channels,
           const std::vector<uint8_t>& bytes, std::string& error) {
    if (bytes.size() != static_cast<size_t>(width) * height * channels) {
        error = path + ": pixel data does not match the picture size";
        return false;
    }
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = width;
    image.height = height;
    image.format = format;
    // Not png_image_write_to_file: on a failure it removes the file it was
    // writing, whatever that file had been.
    OutputFile file;
    if (!OpenOutputFile(path, file, error)) return false;
    errno = 0;
    if (!png_image_write_to_stdio(&image, file.stream, 0, bytes.data(), 0, nullptr)) {
        if (std::ferror(file.stream) == 0) {
            AbandonOutputFile(file);
            error = path + ": " + Describe(image);
            return false;
        }
        file.error = errno != 0 ? errno : EIO;
    }
    return CommitOutputFile(file, error);
}

// Whether every chunk up to IEND lies within the file. libpng takes a
// chunk's length as it is written and allocates that much before it reads
// the chunk, so a 50-byte file that says a text chunk is 1.6 GB long would
// cost 1.6 GB: such a file is refused here as cut short, by its lengths
// alone.
bool ChunksWithinFile(const std::vector<uint8_t>& bytes) {
    constexpr size_t kChunkHead = 8;    // length, type
    constexpr size_t kChunkFrame = 12;  // length, type, CRC
    size_t at = kSignatureBytes;
    while (at + kChunkHead <= bytes.size()) {
        const size_t length = static_cast<size_t>(bytes[at]) << 24 | static_cast<size_t>(bytes[at + 1]) << 16 |
                              static_cast<size_t>(bytes[at + 2]) << 8 | bytes[at + 3];
        if (bytes.size() - at < kChunkFrame || length > bytes.size() - at - kChunkFrame) return false;
        if (std::memcmp(&bytes[at + 4], "IEND", 4) == 0) return true;
        at += kChunkFrame + length;
    }
    return true;  // cut short in a chunk's head: libpng says so, allocating nothing
}

}  // namespace

bool ReadPng(const std::string& path, PngPixels& pixels, std::string& error) {
    std::vector<uint8_t> bytes;
    if (!ReadInputFile(path, SIZE_MAX, "file", bytes, error)) return false;
    if (bytes.size() < kSignatureBytes || png_sig_cmp(bytes.data(), 0, kSignatureBytes) != 0) {
        error = path + ": not a PNG picture";
        return false;
    }
    if (!ChunksWithinFile(bytes)) {
        error = path + ": the PNG is cut short";
        return false;
    }
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        error = path + ": " + ReadProblem(image);
        return false;
    }
    if (!CheckPictureSize(image.width, image.height, error)) {
        error = path + ": " + error;
        png_image_free(&image);
        return false;
    }
    image.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> rgba;
    try {
        rgba.resize(PNG_IMAGE_SIZE(image));
    } catch (const std::bad_alloc&) {
        error = path + ": " + TooLargeToDecode(image.width, image.height);
        png_image_free(&image);
        return false;
    }
    if (!png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr)) {
        error = path + ": " + ReadProblem(image);
        png_image_free(&image);
        return false;
    }
    pixels.width = image.width;
    pixels.height = image.height;
    pixels.rgba = std::move(rgba);
    return true;
}

bool WritePng(const std::string& path, uint32_t width, uint32_t height, const std::vector<uint8_t>& rgb,
              std::string& error) {
    return Write(path, width, height, PNG_FORMAT_RGB, 3, rgb, error);
}

bool WritePngRgba(const std::string& path, uint32_t width, uint32_t height, const std::vector<uint8_t>& rgba,
                  std::string& error) {
    return Write(path, width, height, PNG_FORMAT_RGBA, 4, rgba, error);
}

std::vector<uint8_t> WidenRgb565(const uint16_t* pixels, size_t count) {
    std::vector<uint8_t> rgb(count * 3);
    for (size_t i = 0; i < count; ++i) {
        const Rgb8 wide = WidenRgb565Pixel(pixels[i]);
        rgb[i * 3] = wide.red;
        rgb[i * 3 + 1] = wide.green;
        rgb[i * 3 + 2] = wide.blue;
    }
    return rgb;
}
