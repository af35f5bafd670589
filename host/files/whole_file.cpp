// Whole files through open, read, mkstemp, fsync, rename and unlink, and
// stdio for the stream being written.
#include "host/files/whole_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>

#include "host/files/file_paths.h"

namespace {

// The temporary files that exist, for RemoveTemporaryFiles. Changed only
// while every signal is blocked, so that a handler never sees it half
// changed, nor a file made but not yet listed.
std::vector<std::string> temporaries;

// Blocks every signal for as long as it lives.
class SignalsBlocked {
public:
    SignalsBlocked() {
        sigset_t all;
        sigfillset(&all);
        sigprocmask(SIG_BLOCK, &all, &saved_);
    }
    ~SignalsBlocked() { sigprocmask(SIG_SETMASK, &saved_, nullptr); }
    SignalsBlocked(const SignalsBlocked&) = delete;
    SignalsBlocked& operator=(const SignalsBlocked&) = delete;

private:
    sigset_t saved_;
};

std::string Unreadable(int error) { return std::string("cannot be read: ") + std::strerror(error); }

const char* Kind(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISFIFO(mode)) return "a pipe";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a regular file";
}

// The bytes of the open file, `size` of them expected; the reason, if any.
std::string ReadOpenFile(int fd, size_t size, size_t largest, const char* kind, std::vector<uint8_t>& bytes) {
    std::string tooLarge = std::string("too large for a ") + kind;
    if (size > largest) return tooLarge;
    try {
        bytes.reserve(size);
        uint8_t block[65536];
        for (;;) {
            const ssize_t count = ::read(fd, block, sizeof block);
            if (count < 0 && errno == EINTR) continue;
            if (count < 0) return Unreadable(errno);
            if (count == 0) return "";
            if (static_cast<size_t>(count) > largest - bytes.size()) return tooLarge;
            bytes.insert(bytes.end(), block, block + count);
        }
    } catch (const std::bad_alloc&) {
        bytes = std::vector<uint8_t>();
        return "too large to read";
    }
}

void Forget(const std::string& temporary) {
    temporaries.erase(std::remove(temporaries.begin(), temporaries.end(), temporary), temporaries.end());
}

// Removes the temporary file, keeping errno.
void RemoveTemporary(OutputFile& file) {
    if (file.temporary.empty()) return;
    const int error = errno;
    const SignalsBlocked blocked;
    ::unlink(file.temporary.c_str());
    Forget(file.temporary);
    file.temporary.clear();
    errno = error;
}

std::string Failure(const std::string& path, int error) {
    return path + ": cannot be written: " + std::strerror(error);
}

// The temporary file beside `target`, made with mkstemp (so never an
// existing file), with the target's permissions when it exists and those a
// new file would get otherwise.
bool OpenTemporary(const std::string& target, bool targetExists, mode_t targetMode, OutputFile& file) {
    std::string name = FolderOf(target) + ".kelvarin-XXXXXX";
    std::vector<char> pattern(name.begin(), name.end());
    pattern.push_back('\0');
    int fd = -1;
    {
        const SignalsBlocked blocked;
        fd = ::mkstemp(pattern.data());
        if (fd < 0) return false;
        file.temporary = pattern.data();
        temporaries.push_back(file.temporary);
    }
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
        errno = error;
        RemoveTemporary(file);
        return false;
    }
    return true;
}

// Opens the file `path` names: where its links lead, written in place when
// that is there and not a plain file. False with errno.
bool OpenNamedFile(const std::string& path, OutputFile& file) {
    if (!ResolvePath(path, file.target)) return false;
    struct stat status;
    const bool exists = ::stat(file.target.c_str(), &status) == 0;
    if (!exists && errno != ENOENT) return false;
    if (exists && !S_ISREG(status.st_mode)) {
        file.stream = std::fopen(file.target.c_str(), "wb");
        return file.stream != nullptr;
    }
    return OpenTemporary(file.target, exists, exists ? status.st_mode : 0, file);
}

// Flushes the stream and, for a temporary file, its bytes to the disk; then
// closes it. The first failure is kept in file.error.
void CloseStream(OutputFile& file) {
    errno = 0;
    if (file.error == 0 && (std::fflush(file.stream) != 0 || std::ferror(file.stream) != 0)) {
        file.error = errno != 0 ? errno : EIO;
    }
    if (file.error == 0 && !file.temporary.empty() && ::fsync(::fileno(file.stream)) != 0) file.error = errno;
    if (file.stream != stdout && std::fclose(file.stream) != 0 && file.error == 0) file.error = errno;
    file.stream = nullptr;
}

}  // namespace

FileRead ReadWholeFile(const std::string& path, size_t largest, const char* kind, std::vector<uint8_t>& bytes,
                       std::string& reason) {
    bytes.clear();
    // O_NONBLOCK: a pipe (or a device) in the file's place would otherwise
    // hold the program in open() until something writes to it. It is opened
    // at once and then refused as not a plain file.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        const FileRead outcome = errno == ENOENT ? FileRead::Missing : FileRead::Refused;
        reason = Unreadable(errno);
        return outcome;
    }
    struct stat status;
    if (::fstat(fd, &status) != 0) {
        reason = Unreadable(errno);
    } else if (!S_ISREG(status.st_mode)) {
        reason = std::string("not a file (") + Kind(status.st_mode) + ")";
    } else {
        reason = ReadOpenFile(fd, static_cast<size_t>(status.st_size), largest, kind, bytes);
    }
    ::close(fd);
    return reason.empty() ? FileRead::Read : FileRead::Refused;
}

bool OpenOutputFile(const std::string& path, OutputFile& file, std::string& error) {
    file = OutputFile{};
    if (path == "-") {
        file.path = "standard output";
        file.stream = stdout;
    } else {
        file.path = path;
        if (!OpenNamedFile(path, file)) {
            error = Failure(path, errno);
            return false;
        }
    }
    file.seekable = ::lseek(::fileno(file.stream), 0, SEEK_CUR) >= 0;
    return true;
}

void WriteOutputBytes(OutputFile& file, const void* bytes, size_t size) {
    if (file.error != 0 || size == 0) return;
    if (std::fwrite(bytes, 1, size, file.stream) != size) file.error = errno != 0 ? errno : EIO;
}

int64_t SeekOutputFile(OutputFile& file, int64_t offset, int whence) {
    const off_t place = ::fseeko(file.stream, static_cast<off_t>(offset), whence) == 0 ? ::ftello(file.stream) : -1;
    if (place < 0) file.error = errno;
    return static_cast<int64_t>(place);
}

bool CommitOutputFile(OutputFile& file, std::string& error) {
    CloseStream(file);
    if (file.error == 0 && !file.temporary.empty()) {
        const SignalsBlocked blocked;
        if (std::rename(file.temporary.c_str(), file.target.c_str()) != 0) {
            file.error = errno;
        } else {
            Forget(file.temporary);
            file.temporary.clear();
        }
    }
    if (file.error != 0) {
        RemoveTemporary(file);
        error = Failure(file.path, file.error);
        return false;
    }
    return true;
}

void AbandonOutputFile(OutputFile& file) {
    if (file.stream != nullptr && file.stream != stdout) std::fclose(file.stream);
    file.stream = nullptr;
    RemoveTemporary(file);
}

bool WriteWholeFile(const std::string& path, const void* bytes, size_t size, std::string& error) {
    OutputFile file;
    if (!OpenOutputFile(path, file, error)) return false;
    WriteOutputBytes(file, bytes, size);
    return CommitOutputFile(file, error);
}

void RemoveTemporaryFiles() {
    for (const std::string& temporary : temporaries) ::unlink(temporary.c_str());
}

bool SetFileAside(const std::string& path, const std::string& suffix, std::string& error) {
    std::string file;
    if (!ResolvePath(path, file)) file = path;  // a loop of links is itself set aside
    struct stat status;
    if (::lstat(file.c_str(), &status) != 0 || S_ISDIR(status.st_mode)) return true;
    if (std::rename(file.c_str(), (file + suffix).c_str()) == 0) return true;
    error = file + ": cannot be kept as " + file + suffix + ": " + std::strerror(errno);
    return false;
}
