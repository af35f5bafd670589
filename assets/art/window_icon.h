#pragma once
// The program's icon for the desktop window, 64 x 64 pixels of 8-bit red,
// green, blue and alpha, row by row from the top, drawn at build time.
#include <cstdint>

inline constexpr int32_t kWindowIconSize = 64;
extern const uint8_t kWindowIconRgba[64 * 64 * 4];
