#include "host/files/kept_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

std::string Reason() { return std::strerror(errno); }

// Makes the folder and any missing folders above it.
bool MakeFolders(const std::string& folder) {
    for (size_t at = folder.find('/', 1);; at = folder.find('/', at + 1)) {
        const std::string part = folder.substr(0, at);
        if (mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) return false;
        if (at == std::string::npos) return true;
    }
}

}  // namespace

std::string XdgFilePath(const char* xdgHome, const char* home, const char* homeFolder, const char* name) {
    if (xdgHome != nullptr && xdgHome[0] == '/') return std::string(xdgHome) + "/" + name;
    if (home != nullptr && home[0] == '/') return std::string(home) + "/" + homeFolder + "/" + name;
    return "";
}

bool ReadKeptFile(const std::string& path, size_t largest, const char* kind, std::string& text, std::string& problem) {
    problem.clear();
    // O_NONBLOCK: a FIFO (or a device) in the file's place would otherwise
    // hold the program in open() until something writes to it. It is opened at
    // once and then refused as not a plain file.
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        if (errno != ENOENT) problem = Reason();
        return false;
    }
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        problem = "not a plain file";
    } else if (static_cast<size_t>(info.st_size) > largest) {
        problem = std::string("too large for a ") + kind;
    } else {
        text.assign(static_cast<size_t>(info.st_size), '\0');
        size_t got = 0;
        while (got < text.size()) {
            const ssize_t n = read(fd, &text[got], text.size() - got);
            if (n <= 0) break;
            got += static_cast<size_t>(n);
        }
        text.resize(got);
    }
    close(fd);
    return problem.empty();
}

std::string WrittenKeptFilePath(const std::string& path) {
    std::string followed = path;
    // A bound on the links followed, as the system has for open().
    for (int32_t links = 0; links < 40; ++links) {
        struct stat info {};
        if (lstat(followed.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return followed;
        std::string target(PATH_MAX, '\0');
        const ssize_t length = readlink(followed.c_str(), &target[0], target.size());
        if (length <= 0) return followed;
        target.resize(static_cast<size_t>(length));
        followed = target[0] == '/' ? target : followed.substr(0, followed.rfind('/') + 1) + target;
    }
    return followed;
}

bool SetAsideKeptFile(const std::string& path, std::string& problem) {
    const std::string file = WrittenKeptFilePath(path);
    struct stat info {};
    if (lstat(file.c_str(), &info) != 0 || S_ISDIR(info.st_mode)) return true;
    if (rename(file.c_str(), (file + ".bad").c_str()) == 0) return true;
    problem = "cannot keep " + file + " as " + file + ".bad: " + Reason();
    return false;
}

bool WriteKeptFile(const std::string& path, const std::string& text, std::string& problem) {
    const std::string file = WrittenKeptFilePath(path);
    const std::string folder = file.substr(0, file.rfind('/'));
    if (!MakeFolders(folder)) {
        problem = "cannot make " + folder + ": " + Reason();
        return false;
    }
    // The file keeps its mode; a new one gets the usual one, less the umask.
    struct stat info {};
    mode_t mode = 0;
    if (stat(file.c_str(), &info) == 0) {
        mode = info.st_mode & 07777;
    } else {
        const mode_t mask = umask(0);
        umask(mask);
        mode = 0644 & ~mask;
    }
    // A fresh name (mkstemp) in the same folder, so that the rename is one
    // step on one file system and nothing else's file is ever written.
    std::string temporary = file + ".XXXXXX";
    const int fd = mkstemp(&temporary[0]);
    if (fd < 0) {
        problem = "cannot write in " + folder + ": " + Reason();
        return false;
    }
    bool written = write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    written = fchmod(fd, mode) == 0 && written;
    written = fsync(fd) == 0 && written;
    written = close(fd) == 0 && written;
    if (!written || rename(temporary.c_str(), file.c_str()) != 0) {
        problem = "cannot write " + file + ": " + Reason();
        unlink(temporary.c_str());
        return false;
    }
    return true;
}
