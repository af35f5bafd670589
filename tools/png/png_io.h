#pragma once
// PNG files for the tools (the picture tool, the replay runner): 8-bit RGBA
// in, 8-bit RGB out.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct PngPixels {
    uint32_t width = 0;
    uint32_t height = 0;
    std::vector<uint8_t> rgba;  // width x height x 4 bytes, row by row from the top
};

// Reads any PNG (palette, grey, 16-bit and interlaced ones included) as 8-bit
// RGBA. False with a one-line message "PATH: what is wrong" for a file that
// cannot be read, one that is not a PNG, one cut short or damaged, one
// larger than kMaxPictureSide (picture_size.h), or one whose pixels do not
// fit in memory.
bool ReadPng(const std::string& path, PngPixels& pixels, std::string& error);

// Writes width x height pixels of 8-bit red, green, blue, row by row, whole
// or not at all (see output_file.h).
bool WritePng(const std::string& path, uint32_t width, uint32_t height, const std::vector<uint8_t>& rgb,
              std::string& error);
// The same with a fourth byte per pixel, alpha.
bool WritePngRgba(const std::string& path, uint32_t width, uint32_t height, const std::vector<uint8_t>& rgba,
                  std::string& error);

// RGB565 pixels widened to 8-bit red, green, blue by bit replication, so that
// 0 stays 0 and the largest value becomes 255.
std::vector<uint8_t> WidenRgb565(const uint16_t* pixels, size_t count);
