/*
 * Puts the path before the reason ReadWholeFile gives, so a refusal names its file; success leaves
 * error alone.
 */
#include "tools/common/input_file.h"

#include <cstdint>

#include "host/files/whole_file.h"

bool ReadInputFile(const std::string& path, size_t largest, const char* kind, std::vector<uint8_t>& bytes,
                   std::string& error) {
    std::string reason;
    if (ReadWholeFile(path, largest, kind, bytes, reason) == FileRead::Read) return true;
    error = path + ": " + reason;
    return false;
}
