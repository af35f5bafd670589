// Input files through stdio.
#include "tools/common/input_file.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>

namespace {

std::string Unreadable(const std::string& path, int error) {
    return path + ": cannot be read: " + std::strerror(error);
}

const char* Kind(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISFIFO(mode)) return "a pipe";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a regular file";
}

}  // namespace

// stat follows links, so a link to a regular file passes and a link to a folder is refused.
bool CheckInputFile(const std::string& path, std::string& error) {
    struct stat status;
    if (::stat(path.c_str(), &status) != 0) {
        error = Unreadable(path, errno);
        return false;
    }
    if (!S_ISREG(status.st_mode)) {
        error = path + ": not a file (" + Kind(status.st_mode) + ")";
        return false;
    }
    return true;
}

bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& bytes, std::string& error) {
    if (!CheckInputFile(path, error)) return false;
    std::FILE* in = std::fopen(path.c_str(), "rb");
    if (in == nullptr) {
        error = Unreadable(path, errno);
        return false;
    }
    bytes.clear();
    uint8_t block[65536];
    size_t count = 0;
    bool fits = true;
    // A count of 0 means either the end of the file or an error; ferror below tells them apart. An
    // empty file succeeds with no bytes.
    while (fits && (count = std::fread(block, 1, sizeof block, in)) > 0) {
        try {
            bytes.insert(bytes.end(), block, block + count);
        } catch (const std::bad_alloc&) {
            // Ends the loop instead of returning, so that the file is still closed below.
            fits = false;
        }
    }
    // Both are taken before fclose, which may change errno and after which the stream can no
    // longer be asked.
    const int cause = errno;
    const bool failed = std::ferror(in) != 0;
    std::fclose(in);
    if (!fits) {
        // Assigning a new vector gives the memory back, where clear() would keep the capacity.
        bytes = std::vector<uint8_t>();
        error = path + ": too large to read";
        return false;
    }
    if (failed) {
        error = Unreadable(path, cause);
        return false;
    }
    return true;
}
