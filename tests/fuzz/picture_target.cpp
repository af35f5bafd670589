// LoadPicture over arbitrary bytes: the input is the only "PIC" resource of
// the active table, so the decoder reads nothing but these bytes.
#include <cstdint>

#include "gfx/image.h"
#include "gfx/pic_decoder.h"
#include "port/resources.h"
#include "tests/fuzz/targets.h"
#include "tools/common/picture_size.h"

namespace {

constexpr int32_t kPictureId = 102;

// A header may promise up to 65535 x 65535 pixels, and a handful of long
// repeats can legitimately fill them. The picture tool refuses pictures
// larger than kMaxPictureSide in either direction before decoding them, so
// those are left out; every size up to it is decoded.
bool WithinTheToolsLimit(const uint8_t* data, size_t size) {
    if (size < 96) return true;
    const uint32_t width = static_cast<uint32_t>(data[92]) << 8 | data[93];
    const uint32_t height = static_cast<uint32_t>(data[94]) << 8 | data[95];
    return width <= kMaxPictureSide && height <= kMaxPictureSide;
}

}  // namespace

bool FuzzPicture(const uint8_t* data, size_t size) {
    if (!WithinTheToolsLimit(data, size)) return false;
    const ResourceEntry entry = {"PIC", kPictureId, data, static_cast<uint32_t>(size)};
    const ResourceTable saved = ActiveResourceTable();
    UseResourceTable(ResourceTable{&entry, 1});
    Image image;
    const bool loaded = LoadPicture(image, kPictureId);
    if (loaded) {
        ReleaseImage(image);
    } else if (image.width != 0 || image.height != 0 || image.pixels != nullptr) {
        // A refused picture must leave the Image as it was.
        __builtin_trap();
    }
    UseResourceTable(saved);
    return loaded;
}
