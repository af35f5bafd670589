#pragma once
// Writes 8-bit RGB pixels (3 bytes each, row by row) as a PNG file.
#include <cstdint>
#include <string>

// False with a one-line message when the file cannot be written.
bool WriteRgbPng(const std::string& path, const uint8_t* rgb, int32_t width, int32_t height, std::string& error);
