// Names through lstat, readlink, stat, realpath and mkdir.
#include "host/files/file_paths.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// The kernel's own limit on the links of one path.
constexpr int kMaxLinks = 40;

// What SameFile compares: device and inode when the file exists, which sees through hard links
// too, otherwise the name.
struct Identity {
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    std::string name;  // for a file that does not exist: its folder resolved, and its name
};

// The text of the link at `path`; false with errno when it cannot be read.
bool ReadLink(const std::string& path, std::string& text) {
    std::vector<char> buffer(256);
    for (;;) {
        const ssize_t length = ::readlink(path.c_str(), buffer.data(), buffer.size());
        if (length < 0) return false;
        // readlink cuts a long text without saying so, so a full buffer may hold only part: 256
        // bytes back from 256 means another try with 512.
        if (static_cast<size_t>(length) < buffer.size()) {
            text.assign(buffer.data(), static_cast<size_t>(length));
            return true;
        }
        buffer.resize(buffer.size() * 2);
    }
}

Identity IdentityOf(const std::string& path) {
    Identity identity;
    struct stat status;
    // stat follows links, so a link and its target get one identity.
    if ((path == "-" ? ::fstat(STDOUT_FILENO, &status) : ::stat(path.c_str(), &status)) == 0) {
        identity.exists = true;
        identity.device = status.st_dev;
        identity.inode = status.st_ino;
        return identity;
    }
    std::string target;
    if (!FollowLinks(path, target)) target = path;
    const std::string folder = FolderOf(target);
    std::string resolved = folder;
    if (char* real = ::realpath(folder.empty() ? "." : folder.c_str(), nullptr)) {
        resolved = std::string(real) + "/";
        std::free(real);
    }
    // With the current folder /home/u, "new.txt" and "./new.txt" both become /home/u/new.txt.
    identity.name = resolved + target.substr(folder.size());
    return identity;
}

// Makes one folder; one that is there already will do.
bool MakeFolder(const std::string& folder) {
    if (::mkdir(folder.c_str(), 0777) == 0) return true;
    if (errno != EEXIST) return false;
    struct stat status;
    if (::stat(folder.c_str(), &status) != 0) return false;
    if (S_ISDIR(status.st_mode)) return true;
    // EEXIST would mislead the caller's message: what is there is not a folder.
    errno = ENOTDIR;
    return false;
}

}  // namespace

std::filesystem::path SystemPath(const std::string& name) { return std::filesystem::path(name); }

std::string FolderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

bool FollowLinks(const std::string& path, std::string& target) {
    target = path;
    for (int links = 0; links < kMaxLinks; ++links) {
        struct stat status;
        // Any lstat failure ends the chain with true, not just a missing name; ResolvePath lets
        // only ENOENT get this far.
        if (::lstat(target.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return true;
        std::string text;
        if (!ReadLink(target, text)) return false;
        // A link a/l reading "../b" gives "a/../b"; the dots are left for the system to resolve.
        target = !text.empty() && text[0] == '/' ? text : FolderOf(target) + text;
    }
    errno = ELOOP;
    return false;
}

bool ResolvePath(const std::string& path, std::string& target) {
    struct stat status;
    if (::stat(path.c_str(), &status) != 0) return errno == ENOENT && FollowLinks(path, target);
    target = path;
    if (char* resolved = ::realpath(path.c_str(), nullptr)) {
        target = resolved;
        std::free(resolved);
    }
    return true;
}

bool SameFile(const std::string& first, const std::string& second) {
    const Identity a = IdentityOf(first);
    const Identity b = IdentityOf(second);
    // A name that exists and one that does not cannot be one file.
    if (a.exists != b.exists) return false;
    return a.exists ? a.device == b.device && a.inode == b.inode : a.name == b.name;
}

bool MakeFolders(const std::string& folder, std::string& reason) {
    // Each folder from the top: "a", "a/b", "a/b/c" (the root is there).
    for (size_t at = folder.find('/', 1);; at = folder.find('/', at + 1)) {
        // For "/a/b/" this makes "/a", "/a/b" and "/a/b/", the last already there by then; an
        // empty `folder` fails in mkdir, so WriteKeptFile rules it out first.
        if (!MakeFolder(folder.substr(0, at))) {
            reason = std::strerror(errno);
            return false;
        }
        if (at == std::string::npos) return true;
    }
}

FolderLock LockFolder(const std::string& folder) {
    FolderLock lock;
    // The lock lives with the open descriptor; O_CLOEXEC keeps a program started meanwhile from
    // inheriting it and holding the folder on.
    lock.fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (lock.fd < 0) return lock;
    while (flock(lock.fd, LOCK_EX) != 0) {
        // A signal only interrupts the wait, so it starts again; any other error gives the empty
        // hold.
        if (errno == EINTR) continue;
        close(lock.fd);
        lock.fd = -1;
        break;
    }
    return lock;
}

void UnlockFolder(FolderLock& lock) {
    if (lock.fd < 0) return;
    close(lock.fd);  // gives the hold back
    lock.fd = -1;
}
