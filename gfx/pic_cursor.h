#pragma once
// Cursors over the bytes of one "PIC" resource and over the decoder's work
// buffer: the next byte and the end of each. Every read checks the end of
// the resource first, so a picture that promises more than it holds is
// rejected instead of read past its end; every write stays before the end
// of the work buffer.
#include <cstddef>
#include <cstdint>

struct PicCursor {
    const uint8_t* next = nullptr;
    const uint8_t* end = nullptr;
};

struct PicOutput {
    uint8_t* next = nullptr;
    uint8_t* end = nullptr;
};

// Bytes left to read.
inline size_t Remaining(const PicCursor& cursor) { return static_cast<size_t>(cursor.end - cursor.next); }

// Bytes left to write.
inline size_t Room(const PicOutput& output) { return static_cast<size_t>(output.end - output.next); }
