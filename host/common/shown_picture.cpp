#include "host/common/shown_picture.h"

#include <cstring>

namespace {

// Bytes are compared a block at a time: the exclusive or of its words,
// which the compiler vectorises, in place of a loop that stops at each
// byte (the browser's memcmp is one).
constexpr size_t kBlock = 64;

// How many of the first bytes of `a` and `b` are the same, to within the
// block where they first differ; `size` when all are.
size_t SameStart(const uint8_t* a, const uint8_t* b, size_t size) {
    size_t at = 0;
    for (; at + kBlock <= size; at += kBlock) {
        uint64_t differ = 0;
        for (size_t word = 0; word < kBlock; word += sizeof(uint64_t)) {
            uint64_t x = 0;
            uint64_t y = 0;
            std::memcpy(&x, a + at + word, sizeof x);
            std::memcpy(&y, b + at + word, sizeof y);
            differ |= x ^ y;
        }
        if (differ != 0) return at;
    }
    for (; at < size; ++at) {
        if (a[at] != b[at]) return at;
    }
    return size;
}

}  // namespace

bool PictureToPresent(ShownPicture& shown, const PicturePart* parts, int32_t count) {
    size_t total = 0;
    for (int32_t i = 0; i < count; ++i) total += parts[i].size;
    bool differs = !shown.onScreen || total != shown.bytes.size();
    if (differs) shown.bytes.resize(total);
    size_t at = 0;  // where the part is kept
    for (int32_t i = 0; i < count; ++i) {
        const uint8_t* bytes = static_cast<const uint8_t*>(parts[i].bytes);
        const size_t size = parts[i].size;
        uint8_t* kept = shown.bytes.data() + at;
        const size_t same = differs ? 0 : SameStart(kept, bytes, size);
        if (same < size) {
            std::memcpy(kept + same, bytes + same, size - same);
            differs = true;
        }
        at += size;
    }
    shown.onScreen = true;
    return differs;
}

void PictureLost(ShownPicture& shown) { shown.onScreen = false; }
