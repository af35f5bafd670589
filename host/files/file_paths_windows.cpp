// Names on Windows, through the wide-character calls on UTF-16 names: a
// path's folders end at `\` or `/`, a name may start with a drive ("C:\",
// "C:") or a share ("\\server\share\"). One file's identity is its volume
// and file index (GetFileInformationByHandle); the name a write replaces is
// the final one the system gives for an open handle, every link followed.
#include <cerrno>
#include <cstring>

#include "host/files/file_paths.h"
#include "host/files/windows_names.h"

namespace {

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

// The length of the root at the start of `path`: "C:\" 3, "C:" 2,
// "\\server\share\" all of it, "\" 1, none 0.
size_t RootLength(const std::string& path) {
    if (path.size() >= 2 && path[1] == ':') return path.size() >= 3 && IsSeparator(path[2]) ? 3 : 2;
    if (path.size() >= 2 && IsSeparator(path[0]) && IsSeparator(path[1])) {
        size_t at = path.find_first_of("\\/", 2);                             // after the server
        if (at != std::string::npos) at = path.find_first_of("\\/", at + 1);  // after the share
        return at == std::string::npos ? path.size() : at + 1;
    }
    return !path.empty() && IsSeparator(path[0]) ? 1 : 0;
}

// The full name of `path` ("..", "." and `/` resolved), in UTF-16.
std::wstring FullName(const std::string& path) {
    const std::wstring wide = WideName(path);
    const DWORD length = ::GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);
    std::wstring full(length, L'\0');
    const DWORD written = length == 0 ? 0 : ::GetFullPathNameW(wide.c_str(), length, full.data(), nullptr);
    return written == 0 || written >= length ? wide : full.substr(0, written);
}

struct Identity {
    bool exists = false;
    DWORD volume = 0;
    DWORD indexHigh = 0;
    DWORD indexLow = 0;
    std::wstring name;  // for a file that does not exist: its full name
};

Identity IdentityOf(const std::string& path) {
    Identity identity;
    const bool output = path == "-";
    HANDLE handle = output ? ::GetStdHandle(STD_OUTPUT_HANDLE) : OpenForAttributes(path);
    BY_HANDLE_FILE_INFORMATION information;
    if (handle != INVALID_HANDLE_VALUE && handle != nullptr && ::GetFileInformationByHandle(handle, &information)) {
        identity.exists = true;
        identity.volume = information.dwVolumeSerialNumber;
        identity.indexHigh = information.nFileIndexHigh;
        identity.indexLow = information.nFileIndexLow;
    }
    if (!output && handle != INVALID_HANDLE_VALUE) ::CloseHandle(handle);
    if (!identity.exists) identity.name = FullName(path);
    return identity;
}

// Makes one folder; one that is there already will do.
bool MakeFolder(const std::string& folder) {
    if (::CreateDirectoryW(WideName(folder).c_str(), nullptr)) return true;
    const DWORD error = ::GetLastError();
    if (error != ERROR_ALREADY_EXISTS && error != ERROR_ACCESS_DENIED) {
        errno = ErrnoOf(error);
        return false;
    }
    // A drive's root answers "access denied" where a folder is there.
    const DWORD attributes = ::GetFileAttributesW(WideName(folder).c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return true;
    errno = attributes == INVALID_FILE_ATTRIBUTES ? ErrnoOf(error) : ENOTDIR;
    return false;
}

// The folder's name as the name of a mutex: its full name folded to lower
// case (Windows names are alike in either case), backslashes made slashes.
std::wstring LockName(const std::string& folder) {
    std::wstring name = FullName(folder.empty() ? "." : folder);
    if (!name.empty()) ::CharLowerBuffW(name.data(), static_cast<DWORD>(name.size()));
    for (wchar_t& c : name) {
        if (c == L'\\') c = L'/';
    }
    return L"Local\\kelvarin-folder:" + name;
}

}  // namespace

std::filesystem::path SystemPath(const std::string& name) { return std::filesystem::path(WideName(name)); }

std::string FolderOf(const std::string& path) {
    const size_t root = RootLength(path);
    const size_t separator = path.find_last_of("\\/");
    if (separator == std::string::npos || separator < root) return path.substr(0, root);
    return path.substr(0, separator + 1);
}

// Windows' symbolic links are followed by the system itself (ResolvePath):
// a name stands for itself here.
bool FollowLinks(const std::string& path, std::string& target) {
    target = path;
    return true;
}

bool ResolvePath(const std::string& path, std::string& target) {
    target = path;
    HANDLE handle = OpenForAttributes(path);
    if (handle == INVALID_HANDLE_VALUE) {
        const DWORD error = ::GetLastError();
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) return true;
        errno = ErrnoOf(error);
        return false;
    }
    std::wstring final(MAX_PATH, L'\0');
    DWORD length = ::GetFinalPathNameByHandleW(handle, final.data(), static_cast<DWORD>(final.size()), 0);
    if (length >= final.size()) {
        final.resize(length + 1);
        length = ::GetFinalPathNameByHandleW(handle, final.data(), static_cast<DWORD>(final.size()), 0);
    }
    ::CloseHandle(handle);
    if (length == 0 || length >= final.size()) return true;  // a device, a pipe: the name itself
    final.resize(length);
    // "\\?\C:\folder\file" or "\\?\UNC\server\share\file".
    if (final.rfind(L"\\\\?\\UNC\\", 0) == 0) {
        final = L"\\\\" + final.substr(8);
    } else if (final.rfind(L"\\\\?\\", 0) == 0) {
        final = final.substr(4);
    }
    target = Utf8Name(final);
    return true;
}

bool SameFile(const std::string& first, const std::string& second) {
    const Identity a = IdentityOf(first);
    const Identity b = IdentityOf(second);
    if (a.exists != b.exists) return false;
    if (a.exists) return a.volume == b.volume && a.indexHigh == b.indexHigh && a.indexLow == b.indexLow;
    return ::CompareStringOrdinal(a.name.data(), static_cast<int>(a.name.size()), b.name.data(),
                                  static_cast<int>(b.name.size()), TRUE) == CSTR_EQUAL;
}

bool MakeFolders(const std::string& folder, std::string& reason) {
    // Each folder below the root: "C:\a", "C:\a\b", "C:\a\b\c".
    const size_t root = RootLength(folder);
    for (size_t at = folder.find_first_of("\\/", root == 0 ? 1 : root);; at = folder.find_first_of("\\/", at + 1)) {
        if (at != std::string::npos && at <= root) continue;
        if (!MakeFolder(folder.substr(0, at))) {
            reason = std::strerror(errno);
            return false;
        }
        if (at == std::string::npos) return true;
    }
}

// The hold is a named mutex of the folder's own: the system gives it back
// when a program ends without doing so (WAIT_ABANDONED: held all the same).
FolderLock LockFolder(const std::string& folder) {
    FolderLock lock;
    HANDLE mutex = ::CreateMutexW(nullptr, FALSE, LockName(folder).c_str());
    if (mutex == nullptr) return lock;
    const DWORD waited = ::WaitForSingleObject(mutex, INFINITE);
    if (waited != WAIT_OBJECT_0 && waited != WAIT_ABANDONED) {
        ::CloseHandle(mutex);
        return lock;
    }
    // A handle's value fits in 32 bits (Windows keeps them so for 32-bit programs).
    lock.fd = static_cast<int>(::HandleToLong(mutex));
    return lock;
}

void UnlockFolder(FolderLock& lock) {
    if (lock.fd < 0) return;
    HANDLE mutex = ::LongToHandle(lock.fd);
    ::ReleaseMutex(mutex);
    ::CloseHandle(mutex);
    lock.fd = -1;
}
