#pragma once
// A read cursor over the bytes of one "PIC" resource: the next byte to read
// and the end of the resource. Every read checks the end first, so a picture
// that promises more than it holds is rejected instead of read past its end.
#include <cstddef>
#include <cstdint>

struct PicCursor {
    const uint8_t* next = nullptr;
    const uint8_t* end = nullptr;
};

// Bytes left to read.
inline size_t Remaining(const PicCursor& cursor) {
    return static_cast<size_t>(cursor.end - cursor.next);
}
