#pragma once
// The game stores its 16-bit pixels as uint16_t values, in the CPU's own
// byte order; a test that looks at pixel memory as bytes reads them so.
#include <cstdint>
#include <cstring>

inline uint16_t NativePixel(const uint8_t* bytes) {
    uint16_t pixel;
    std::memcpy(&pixel, bytes, sizeof pixel);
    return pixel;
}
