#pragma once
// The scanlines of a "PIC" resource: the colour data of each row decoded into
// the work buffer, the alpha data skipped.
#include <cstdint>

#include "gfx/pic_cursor.h"
#include "gfx/pic_header.h"

// Decodes one scanline of `width` pixels of red, green and blue, writing each
// pixel as three bytes blue, green, red and advancing both cursors by the
// row. Bytes after the row may be written over too, never past the end of
// the output. False, with the output cursor unchanged, when the output has
// no room for the row, a run reaches past the end of the row or the data
// ends before the row is complete.
bool DecodeRgbRow(uint16_t width, bool runLength, PicCursor& cursor, PicOutput& output);

// Skips one scanline of `width` alpha values. False when a run reaches past
// the end of the row or the data ends before the row is complete.
bool SkipAlphaRow(uint16_t width, bool runLength, PicCursor& cursor);

// Decodes all scanlines the header describes into `work` (width x height x 3
// bytes) and leaves the cursor after the last one.
bool DecodePicRows(const PicHeaderInfo& header, PicCursor& cursor, uint8_t* work);
