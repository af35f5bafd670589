/*
 * Turns names between UTF-8 and UTF-16, and Windows errors into errno numbers that strerror can
 * word. Both conversions measure first, then fill a string of that length. FailWithLastError sends
 * the last error through ErrnoOf.
 */
#include "host/files/windows_names.h"

#include <cerrno>

std::wstring WideName(const std::string& name) {
    // The system call fails on size 0, so an empty name is answered first.
    if (name.empty()) return std::wstring();
    const int size = static_cast<int>(name.size());
    // Given the size, it counts no terminator: the two bytes of "é" give 1.
    const int length = ::MultiByteToWideChar(CP_UTF8, 0, name.data(), size, nullptr, 0);
    std::wstring wide(static_cast<size_t>(length), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, name.data(), size, wide.data(), length);
    return wide;
}

std::string Utf8Name(const std::wstring& name) {
    if (name.empty()) return std::string();
    const int size = static_cast<int>(name.size());
    const int length = ::WideCharToMultiByte(CP_UTF8, 0, name.data(), size, nullptr, 0, nullptr, nullptr);
    std::string narrow(static_cast<size_t>(length), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, name.data(), size, narrow.data(), length, nullptr, nullptr);
    return narrow;
}

// A missing folder gives ENOENT like a missing file, so ReadWholeFile answers Missing for both.
int ErrnoOf(DWORD error) {
    struct Like {
        DWORD error;
        int number;
    };
    static const Like kLikes[] = {
        {ERROR_FILE_NOT_FOUND, ENOENT},
        {ERROR_PATH_NOT_FOUND, ENOENT},
        {ERROR_INVALID_NAME, ENOENT},
        {ERROR_BAD_NETPATH, ENOENT},
        {ERROR_INVALID_DRIVE, ENOENT},
        {ERROR_ACCESS_DENIED, EACCES},
        {ERROR_SHARING_VIOLATION, EACCES},
        {ERROR_LOCK_VIOLATION, EACCES},
        {ERROR_WRITE_PROTECT, EROFS},
        {ERROR_ALREADY_EXISTS, EEXIST},
        {ERROR_FILE_EXISTS, EEXIST},
        {ERROR_DISK_FULL, ENOSPC},
        {ERROR_HANDLE_DISK_FULL, ENOSPC},
        {ERROR_NOT_ENOUGH_MEMORY, ENOMEM},
        {ERROR_OUTOFMEMORY, ENOMEM},
        {ERROR_DIRECTORY, ENOTDIR},
        {ERROR_DIR_NOT_EMPTY, ENOTEMPTY},
        {ERROR_BROKEN_PIPE, EPIPE},
        {ERROR_NO_DATA, EPIPE},
        {ERROR_FILENAME_EXCED_RANGE, ENAMETOOLONG},
        {ERROR_CANT_RESOLVE_FILENAME, ELOOP},
        {ERROR_NEGATIVE_SEEK, EINVAL},
        {ERROR_INVALID_PARAMETER, EINVAL},
    };
    for (const Like& like : kLikes) {
        if (like.error == error) return like.number;
    }
    return EIO;
}

// Must run before another system call can replace the last error; callers return its false
// directly.
bool FailWithLastError() {
    errno = ErrnoOf(::GetLastError());
    return false;
}

// Access 0 asks for attributes only; backup semantics lets folders open too. The caller closes the
// handle.
HANDLE OpenForAttributes(const std::string& path) {
    return ::CreateFileW(WideName(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                         OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
}
