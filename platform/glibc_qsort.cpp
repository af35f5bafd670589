// The desktop C library's qsort() order, for builds whose own C library
// sorts otherwise (emscripten's musl uses smoothsort, which is not stable).
// The game sorts its scenery and rivals by depth with qsort(), and entries
// of equal depth keep their order under GNU's merge sort, which takes the
// earlier entry first when two compare equal. Any stable sort gives that
// same order; the lists are a few dozen entries, so an insertion sort does,
// in place and without allocating.
#include <cstddef>
#include <cstdint>

namespace {

void SwapBytes(uint8_t* a, uint8_t* b, size_t size) {
    for (size_t i = 0; i < size; ++i) {
        const uint8_t byte = a[i];
        a[i] = b[i];
        b[i] = byte;
    }
}

}  // namespace

extern "C" void qsort(void* base, size_t count, size_t size, int (*compare)(const void*, const void*)) {
    uint8_t* entries = static_cast<uint8_t*>(base);
    for (size_t i = 1; i < count; ++i) {
        // Entry i moves down past every earlier entry that sorts after it.
        for (size_t j = i; j > 0 && compare(entries + (j - 1) * size, entries + j * size) > 0; --j) {
            SwapBytes(entries + (j - 1) * size, entries + j * size, size);
        }
    }
}
