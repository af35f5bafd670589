#include "tools/common/input_file.h"

#include <cstdint>

#include "host/files/whole_file.h"

bool ReadInputFile(const std::string& path, std::vector<uint8_t>& bytes, std::string& error) {
    // No limit but the memory there is.
    std::string reason;
    if (ReadWholeFile(path, SIZE_MAX, "file", bytes, reason) == FileRead::Read) return true;
    error = path + ": " + reason;
    return false;
}
