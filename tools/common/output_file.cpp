// Output files through stdio, written beside their target and renamed over
// it (rename within one folder replaces the name in one step).
#include "tools/common/output_file.h"

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "tools/common/file_names.h"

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

// The file that `path` names: an existing file as the system resolves it, a
// new one where its links lead.
bool FindTarget(const std::string& path, std::string& target, struct stat& status, bool& exists) {
    exists = ::stat(path.c_str(), &status) == 0;
    if (!exists) return errno == ENOENT && FollowLinks(path, target);
    target = path;
    if (!S_ISREG(status.st_mode)) return true;
    if (char* resolved = ::realpath(path.c_str(), nullptr)) {
        target = resolved;
        std::free(resolved);
    }
    return true;
}

}  // namespace

bool OpenOutputFile(const std::string& path, OutputFile& file, std::string& error) {
    file = OutputFile{};
    if (path == "-") {
        file.path = "standard output";
        file.stream = stdout;
    } else {
        file.path = path;
        struct stat status;
        bool exists = false;
        if (!FindTarget(path, file.target, status, exists)) {
            error = Failure(path, errno);
            return false;
        }
        if (exists && !S_ISREG(status.st_mode)) {
            file.stream = std::fopen(file.target.c_str(), "wb");
        } else if (!OpenTemporary(file.target, exists, exists ? status.st_mode : 0, file)) {
            file.stream = nullptr;
        }
        if (file.stream == nullptr) {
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

bool CommitOutputFile(OutputFile& file, std::string& error) {
    errno = 0;
    if (file.error == 0 && (std::fflush(file.stream) != 0 || std::ferror(file.stream) != 0)) {
        file.error = errno != 0 ? errno : EIO;
    }
    if (file.stream != stdout && std::fclose(file.stream) != 0 && file.error == 0) file.error = errno;
    file.stream = nullptr;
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
