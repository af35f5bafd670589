#pragma once
// The sizes of picture the tools take in, PNG and PIC alike. A picture's
// header is checked against the limit before any pixel memory is allocated,
// so that a small file cannot ask for gigabytes.
#include <cstdint>
#include <string>

// The largest picture the tools read, in pixels in each direction.
constexpr uint32_t kMaxPictureSide = 8192;

// False with "W x H pixels is outside 1..8192 in each direction" unless
// both sides are within the limit.
bool CheckPictureSize(uint32_t width, uint32_t height, std::string& error);

// "too large to decode: W x H pixels need more memory than there is".
std::string TooLargeToDecode(uint32_t width, uint32_t height);
