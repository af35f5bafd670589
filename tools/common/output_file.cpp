// Output files through stdio, written beside their target and renamed over
// it (rename within one folder replaces the name in one step).
#include "tools/common/output_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

std::string Failure(const std::string& path, int error) {
    return path + ": cannot be written: " + std::strerror(error);
}

// The folder part of a path, with its slash ("" for the current folder).
std::string FolderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The temporary file beside `target`, made with mkstemp (so never an
// existing file), with the target's permissions when it exists and those a
// new file would get otherwise.
bool OpenTemporary(const std::string& target, bool targetExists, mode_t targetMode, OutputFile& file) {
    std::string name = FolderOf(target) + ".kelvarin-XXXXXX";
    std::vector<char> pattern(name.begin(), name.end());
    pattern.push_back('\0');
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0) return false;
    file.temporary = pattern.data();
    mode_t mode = targetMode & 07777;
    if (!targetExists) {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    file.stream = ::fchmod(fd, mode) == 0 ? ::fdopen(fd, "wb") : nullptr;
    if (file.stream == nullptr) {
        const int error = errno;
        ::close(fd);
        ::unlink(file.temporary.c_str());
        file.temporary.clear();
        errno = error;
        return false;
    }
    return true;
}

}  // namespace

bool OpenOutputFile(const std::string& path, OutputFile& file, std::string& error) {
    file = OutputFile{};
    if (path == "-") {
        file.path = "standard output";
        file.stream = stdout;
        return true;
    }
    file.path = path;
    // A symbolic link is followed: the file it names is the one replaced.
    std::string target = path;
    if (char* resolved = ::realpath(path.c_str(), nullptr)) {
        target = resolved;
        std::free(resolved);
    }
    struct stat status;
    const bool exists = ::stat(target.c_str(), &status) == 0;
    const bool inPlace = exists && !S_ISREG(status.st_mode);
    if (inPlace) {
        file.stream = std::fopen(target.c_str(), "wb");
    } else if (!OpenTemporary(target, exists, exists ? status.st_mode : 0, file)) {
        file.stream = nullptr;
    }
    if (file.stream == nullptr) {
        error = Failure(path, errno);
        return false;
    }
    file.target = target;
    return true;
}

void WriteOutputBytes(OutputFile& file, const void* bytes, size_t size) {
    if (file.error != 0 || size == 0) return;
    if (std::fwrite(bytes, 1, size, file.stream) != size) file.error = errno != 0 ? errno : EIO;
}

bool CommitOutputFile(OutputFile& file, std::string& error) {
    errno = 0;
    if (file.error == 0 && (std::fflush(file.stream) != 0 || std::ferror(file.stream) != 0)) {
        file.error = errno != 0 ? errno : EIO;
    }
    if (file.stream != stdout && std::fclose(file.stream) != 0 && file.error == 0) file.error = errno;
    file.stream = nullptr;
    if (file.error == 0 && !file.temporary.empty() && std::rename(file.temporary.c_str(), file.target.c_str()) != 0) {
        file.error = errno;
    }
    if (file.error != 0) {
        if (!file.temporary.empty()) ::unlink(file.temporary.c_str());
        error = Failure(file.path, file.error);
        return false;
    }
    return true;
}

void AbandonOutputFile(OutputFile& file) {
    if (file.stream != nullptr && file.stream != stdout) std::fclose(file.stream);
    file.stream = nullptr;
    if (!file.temporary.empty()) ::unlink(file.temporary.c_str());
}

bool WriteWholeFile(const std::string& path, const void* bytes, size_t size, std::string& error) {
    OutputFile file;
    if (!OpenOutputFile(path, file, error)) return false;
    WriteOutputBytes(file, bytes, size);
    return CommitOutputFile(file, error);
}
