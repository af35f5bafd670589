// LoadPicture: one "PIC" resource decoded into an RGB565 Image with a single
// allocation. The rows are decoded into a work buffer of three bytes per
// pixel, converted in place to two bytes per pixel, and the buffer is then
// shrunk to its final size. The Image is filled only once everything has
// succeeded, so a failure leaves it as it was.
#include "gfx/pic_decoder.h"

#include <cstdint>
#include <cstdlib>
#include <new>

#include "core/game_globals.h"
#include "core/game_texts.h"
#include "gfx/pic_rows.h"
#include "gfx/rgb565.h"

namespace {

// The fewest bytes one row of one packet can take: a run holds at least its
// count byte and one value.
size_t LeastRowBytes(uint16_t width, uint8_t compression, size_t valueBytes) {
    return compression == kPicMixedRunLength ? 1 + valueBytes : width * valueBytes;
}

// True when the data left could hold the rows at all. A cheap test made
// before the work buffer is allocated, so that a short resource that claims
// a huge picture is turned away without allocating for it.
bool CouldHoldRows(const PicHeaderInfo& header, size_t remaining) {
    size_t rowBytes = LeastRowBytes(header.width, header.rgbCompression, 3);
    if (header.hasAlpha) rowBytes += LeastRowBytes(header.width, header.alphaCompression, 1);
    return remaining / rowBytes >= header.height;
}

}  // namespace

bool LoadPicture(Image& image, int32_t id) {
    const HRSRC resource = FindResourceW(globals.instance, MAKEINTRESOURCEW(id), kPictureType);
    if (resource == nullptr) return false;
    const uint8_t* bytes = static_cast<const uint8_t*>(LoadResource(globals.instance, resource));
    if (bytes == nullptr) return false;
    PicCursor cursor{bytes, bytes + SizeofResource(globals.instance, resource)};

    PicHeaderInfo header;
    if (!ParsePicHeader(cursor, header) || !header.hasRgb) return false;
    if (header.width == 0 || header.height == 0) return false;
    if (!CouldHoldRows(header, Remaining(cursor))) return false;

    const uint64_t pixelCount = static_cast<uint64_t>(header.width) * header.height;
    if (pixelCount > SIZE_MAX / 3) return false;
    const size_t pixels = static_cast<size_t>(pixelCount);
    uint8_t* work = static_cast<uint8_t*>(std::malloc(pixels * 3));
    if (work == nullptr) return false;
    if (!DecodePicRows(header, cursor, work)) {
        std::free(work);
        return false;
    }
    ConvertToRgb565(work, pixels);
    // Shrinking keeps the start of the block; should it fail, the larger
    // block still holds the converted pixels.
    void* shrunk = std::realloc(work, pixels * 2);
    image.pixels = static_cast<uint16_t*>(shrunk != nullptr ? shrunk : work);
    image.width = header.width;
    image.height = header.height;
    return true;
}

bool LoadSpriteStrip(SpriteStrip& strip, int32_t firstId, int32_t count) {
    const uint8_t n = static_cast<uint8_t>(count);
    Image* images = new (std::nothrow) Image[n];
    if (images == nullptr) {
        strip.images = nullptr;
        return false;
    }
    strip.images = images;
    strip.count = n;
    for (int32_t i = 0; i < n; ++i) {
        if (!LoadPicture(images[i], firstId + n - 1 - i)) return false;
    }
    return true;
}
