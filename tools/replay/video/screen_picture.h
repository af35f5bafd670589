#pragma once
// The picture the screen shows: the display memory turned upright (as the
// desktop's window turns it), widened to 8 bits a channel and magnified by
// a whole number, each pixel a square of `scale` x `scale`, nearest
// neighbour. Pixels are four bytes, blue, green, red and an unused 0 (FFmpeg's
// bgr0).
#include <cstdint>

constexpr int32_t kScreenPictureBytesPerPixel = 4;

// Writes the (kFrameWidth * scale) x (kFrameHeight * scale) picture of the
// 240 x 320 RGB565 display to `picture`, rows `pitch` bytes apart.
void DrawScreenPicture(const uint8_t* display, int32_t scale, uint8_t* picture, int32_t pitch);
