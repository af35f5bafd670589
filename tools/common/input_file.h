#pragma once
// Input files for the tools, read whole by the rules of every file
// (host/files/whole_file.h): only plain files are read, so a folder or a
// device is refused with a message instead of failing part-way.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The whole file, of at most `largest` bytes. False with "PATH: cannot be
// read: REASON", "PATH: not a file (a folder)" (a device, a pipe...),
// "PATH: too large for a KIND" over `largest`, or "PATH: too large to read"
// when its bytes do not fit in memory.
bool ReadInputFile(const std::string& path, size_t largest, const char* kind, std::vector<uint8_t>& bytes,
                   std::string& error);
