/*
 * Holds the one size check and the wording of size errors, so that picture readers share the same
 * limit and messages.
 */
#include "tools/common/picture_size.h"

namespace {

std::string Size(uint32_t width, uint32_t height) {
    return std::to_string(width) + " x " + std::to_string(height) + " pixels";
}

}  // namespace

bool CheckPictureSize(uint32_t width, uint32_t height, std::string& error) {
    // A side of 0 is refused as well; 8192 x 8192 passes, 8193 x 1 does not.
    if (width >= 1 && height >= 1 && width <= kMaxPictureSide && height <= kMaxPictureSide) return true;
    error = Size(width, height) + " is outside 1.." + std::to_string(kMaxPictureSide) + " in each direction";
    return false;
}

std::string TooLargeToDecode(uint32_t width, uint32_t height) {
    return "too large to decode: " + Size(width, height) + " need more memory than there is";
}
