// The PNG writer, over libpng.
#include "tools/replay/png_out.h"

#include <png.h>

#include <cstdio>

bool WriteRgbPng(const std::string& path, const uint8_t* rgb, int32_t width, int32_t height, std::string& error) {
    png_image image{};
    // libpng turns down an image whose version is not set, and the empty braces above give the
    // null opaque pointer it expects.
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGB;
    // The row stride counts components, not pixels, so rows must follow each other without
    // padding: a 240 pixel row is 720.
    if (png_image_write_to_file(&image, path.c_str(), 0, rgb, width * 3, nullptr) == 0) {
        error = path + ": the picture cannot be written (" + image.message + ")";
        png_image_free(&image);
        return false;
    }
    return true;
}
