#pragma once
// Input files for the tools: only regular files are read, so a folder or a
// device is refused with a message instead of failing part-way.
#include <cstdint>
#include <string>
#include <vector>

// False with "PATH: cannot be read: REASON" or "PATH: not a file (a folder)"
// unless `path` is a regular file.
bool CheckInputFile(const std::string& path, std::string& error);
// The whole file. False with a message as above, or "PATH: too large to
// read" when its bytes do not fit in memory.
bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& bytes, std::string& error);
