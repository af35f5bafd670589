#pragma once
// The program's icon for the desktop window at two sizes, 8-bit red, green,
// blue and alpha, row by row from the top, drawn at build time: the small
// one for the window's frame and task bar, the large one for docks and
// window switchers that show big icons.
#include <cstdint>

inline constexpr int32_t kSmallWindowIconSize = 64;
inline constexpr int32_t kLargeWindowIconSize = 256;
extern const uint8_t kSmallWindowIconRgba[64 * 64 * 4];
extern const uint8_t kLargeWindowIconRgba[256 * 256 * 4];
