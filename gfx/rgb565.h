#pragma once
// Conversion of the decoder's work buffer to RGB565.
#include <cstddef>
#include <cstdint>

// Converts `pixelCount` pixels stored as three bytes blue, green, red into
// 16-bit RGB565 values in place: pixel i is read from byte 3i and written to
// byte 2i, which never overtakes the bytes still to be read.
void ConvertToRgb565(uint8_t* work, size_t pixelCount);
