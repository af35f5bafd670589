// Whole files on Windows, through CreateFileW, ReadFile, FlushFileBuffers
// and MoveFileExW on UTF-16 names, and stdio (binary) for the stream being
// written. A temporary file replaces its target with MoveFileExW
// (MOVEFILE_REPLACE_EXISTING): the old file stays whole until the new one
// is. A read-only target is refused before anything is written, as Windows
// refuses to write it (wine alone would replace it). The signals Windows has (SIGINT, SIGTERM, SIGBREAK) are
// handled on a thread of their own, so the list of temporary files is held
// by a mutex instead of blocked signals.
#include <fcntl.h>
#include <io.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <new>

#include "host/files/file_paths.h"
#include "host/files/output_steps.h"
#include "host/files/whole_file.h"
#include "host/files/windows_names.h"

namespace {

std::mutex temporariesHeld;
std::vector<std::string> temporaries;  // held by temporariesHeld

std::string Unreadable(int error) { return std::string("cannot be read: ") + std::strerror(error); }

// What the open handle stands for: a plain file (`other` nullptr; its
// attributes and size in `information`) or, in `other`, what it is instead
// ("a folder", "a device", "a pipe"). False with errno when the system
// cannot say.
bool KindOf(HANDLE handle, BY_HANDLE_FILE_INFORMATION& information, const char*& other) {
    const DWORD type = ::GetFileType(handle);
    other = type == FILE_TYPE_CHAR ? "a device" : type == FILE_TYPE_PIPE ? "a pipe" : nullptr;
    if (type != FILE_TYPE_DISK) {
        if (other == nullptr) other = "not a regular file";
        return true;
    }
    if (!::GetFileInformationByHandle(handle, &information)) return FailWithLastError();
    if ((information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) other = "a folder";
    return true;
}

// The bytes of the open file, `size` of them expected; the reason, if any.
std::string ReadOpenFile(HANDLE handle, uint64_t size, size_t largest, const char* kind, std::vector<uint8_t>& bytes) {
    const std::string tooLarge = std::string("too large for a ") + kind;
    if (size > largest) return tooLarge;
    try {
        bytes.reserve(static_cast<size_t>(size));
        uint8_t block[65536];
        for (;;) {
            DWORD count = 0;
            if (!::ReadFile(handle, block, sizeof block, &count, nullptr)) return Unreadable(ErrnoOf(::GetLastError()));
            if (count == 0) return "";
            if (count > largest - bytes.size()) return tooLarge;
            bytes.insert(bytes.end(), block, block + count);
        }
    } catch (const std::bad_alloc&) {
        bytes = std::vector<uint8_t>();
        return "too large to read";
    }
}

void Forget(const std::string& temporary) {
    const std::lock_guard<std::mutex> held(temporariesHeld);
    temporaries.erase(std::remove(temporaries.begin(), temporaries.end(), temporary), temporaries.end());
}

// A new temporary file beside `target`, ".kelvarin-" and six letters made
// from the program's id and a count (another name when one is taken), opened
// so that RemoveTemporaryFiles may delete it while it is open.
HANDLE CreateTemporary(const std::string& target, OutputFile& file) {
    static uint32_t count = 0;
    const uint32_t program = ::GetCurrentProcessId();
    for (int attempt = 0; attempt < 1000; ++attempt) {
        uint32_t value = program * 2654435761u + ++count;
        std::string name = FolderOf(target) + ".kelvarin-";
        for (int letter = 0; letter < 6; ++letter, value /= 36) {
            name += "0123456789abcdefghijklmnopqrstuvwxyz"[value % 36];
        }
        const std::lock_guard<std::mutex> held(temporariesHeld);
        HANDLE handle = ::CreateFileW(WideName(name).c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_DELETE,
                                      nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (handle != INVALID_HANDLE_VALUE) {
            file.temporary = name;
            temporaries.push_back(name);
            return handle;
        }
        if (::GetLastError() != ERROR_FILE_EXISTS) break;
    }
    FailWithLastError();
    return INVALID_HANDLE_VALUE;
}

// The temporary file beside `target` as a binary stream.
bool OpenTemporary(const std::string& target, OutputFile& file) {
    HANDLE handle = CreateTemporary(target, file);
    if (handle == INVALID_HANDLE_VALUE) return false;
    const int fd = ::_open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_BINARY | _O_WRONLY);
    file.stream = fd < 0 ? nullptr : ::_fdopen(fd, "wb");
    if (file.stream == nullptr) {
        const int error = errno;
        if (fd < 0) ::CloseHandle(handle);
        if (fd >= 0) ::_close(fd);
        errno = error;
        RemoveTemporary(file);
        return false;
    }
    return true;
}

// Opens the file `path` names: written in place when that is there and not
// a plain file. False with errno.
bool OpenNamedFile(const std::string& path, OutputFile& file) {
    if (!ResolvePath(path, file.target)) return false;
    HANDLE handle = OpenForAttributes(file.target);
    if (handle == INVALID_HANDLE_VALUE) {
        const DWORD error = ::GetLastError();
        if (error != ERROR_FILE_NOT_FOUND) {
            errno = ErrnoOf(error);
            return false;
        }
        return OpenTemporary(file.target, file);
    }
    BY_HANDLE_FILE_INFORMATION information;
    const char* other = nullptr;
    const bool known = KindOf(handle, information, other);
    ::CloseHandle(handle);
    if (!known) return false;
    if (other == nullptr) {
        // Windows refuses to write a read-only file, and so to replace it.
        if ((information.dwFileAttributes & FILE_ATTRIBUTE_READONLY) != 0) {
            errno = EACCES;
            return false;
        }
        return OpenTemporary(file.target, file);
    }
    if (std::strcmp(other, "a folder") == 0) {
        errno = EISDIR;
        return false;
    }
    file.stream = ::_wfopen(WideName(file.target).c_str(), L"wb");
    return file.stream != nullptr;
}

HANDLE HandleOf(std::FILE* stream) { return reinterpret_cast<HANDLE>(::_get_osfhandle(::_fileno(stream))); }

}  // namespace

FileRead ReadWholeFile(const std::string& path, size_t largest, const char* kind, std::vector<uint8_t>& bytes,
                       std::string& reason) {
    bytes.clear();
    HANDLE handle =
        ::CreateFileW(WideName(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        const int error = ErrnoOf(::GetLastError());
        reason = Unreadable(error);
        return error == ENOENT ? FileRead::Missing : FileRead::Refused;
    }
    BY_HANDLE_FILE_INFORMATION information;
    const char* other = nullptr;
    if (!KindOf(handle, information, other)) {
        reason = Unreadable(errno);
    } else if (other != nullptr) {
        reason = std::string("not a file (") + other + ")";
    } else {
        const uint64_t size = (uint64_t{information.nFileSizeHigh} << 32) | information.nFileSizeLow;
        reason = ReadOpenFile(handle, size, largest, kind, bytes);
    }
    ::CloseHandle(handle);
    return reason.empty() ? FileRead::Read : FileRead::Refused;
}

bool OpenOutputFile(const std::string& path, OutputFile& file, std::string& error) {
    file = OutputFile{};
    if (path == "-") {
        file.path = "standard output";
        file.stream = stdout;
        ::_setmode(::_fileno(stdout), _O_BINARY);  // the bytes as they are, no "\r" before "\n"
    } else {
        file.path = path;
        if (!OpenNamedFile(path, file)) {
            error = WriteFailure(path, errno);
            return false;
        }
    }
    file.seekable = ::GetFileType(HandleOf(file.stream)) == FILE_TYPE_DISK;
    return true;
}

int64_t SeekOutputFile(OutputFile& file, int64_t offset, int whence) {
    if (!file.seekable) {
        file.error = ESPIPE;
        return -1;
    }
    const int64_t place = ::_fseeki64(file.stream, offset, whence) == 0 ? ::_ftelli64(file.stream) : -1;
    if (place < 0) file.error = errno;
    return place;
}

void CloseOutputStream(OutputFile& file) {
    errno = 0;
    if (file.error == 0 && (std::fflush(file.stream) != 0 || std::ferror(file.stream) != 0)) {
        file.error = errno != 0 ? errno : EIO;
    }
    if (file.error == 0 && !file.temporary.empty() && !::FlushFileBuffers(HandleOf(file.stream))) {
        file.error = ErrnoOf(::GetLastError());
    }
    if (file.stream != stdout && std::fclose(file.stream) != 0 && file.error == 0) file.error = errno;
    file.stream = nullptr;
}

bool PutTemporaryInPlace(OutputFile& file) {
    if (!::MoveFileExW(WideName(file.temporary).c_str(), WideName(file.target).c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        return FailWithLastError();
    }
    Forget(file.temporary);
    file.temporary.clear();
    return true;
}

void RemoveTemporary(OutputFile& file) {
    if (file.temporary.empty()) return;
    const int error = errno;
    ::DeleteFileW(WideName(file.temporary).c_str());
    Forget(file.temporary);
    file.temporary.clear();
    errno = error;
}
void RemoveTemporaryFiles() {
    const std::lock_guard<std::mutex> held(temporariesHeld);
    for (const std::string& temporary : temporaries) ::DeleteFileW(WideName(temporary).c_str());
}

bool SetFileAside(const std::string& path, const std::string& suffix, std::string& error) {
    std::string file;
    if (!ResolvePath(path, file)) file = path;
    const DWORD attributes = ::GetFileAttributesW(WideName(file).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return true;
    if (::MoveFileExW(WideName(file).c_str(), WideName(file + suffix).c_str(), MOVEFILE_REPLACE_EXISTING)) return true;
    error = file + ": cannot be kept as " + file + suffix + ": " + std::strerror(ErrnoOf(::GetLastError()));
    return false;
}
