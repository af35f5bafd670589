// The user's application data folders on Windows, from the environment,
// read in UTF-16 so that a user folder named in any script is found.
#include "host/files/kept_place.h"
#include "host/files/windows_names.h"

const char kStateFolderShown[] = "%LOCALAPPDATA%\\kelvarin\\";
const char kSettingsFileShown[] = "%APPDATA%\\kelvarin\\settings.ini";
const char kNoStateFolder[] = "LOCALAPPDATA is not an absolute path";

namespace {

// A path from a drive's root ("C:\") or a share ("\\server\share").
bool Absolute(const std::wstring& folder) {
    const auto separator = [](wchar_t c) { return c == L'\\' || c == L'/'; };
    if (folder.size() >= 3 && folder[1] == L':' && separator(folder[2])) return true;
    return folder.size() >= 3 && separator(folder[0]) && separator(folder[1]);
}

// The variable's value; empty when it is not set.
std::wstring Variable(const wchar_t* name) {
    const DWORD length = ::GetEnvironmentVariableW(name, nullptr, 0);
    if (length == 0) return std::wstring();
    std::wstring value(length, L'\0');
    const DWORD written = ::GetEnvironmentVariableW(name, value.data(), length);
    value.resize(written < length ? written : 0);
    return value;
}

// `name` in the folder kelvarin of the folder the variable names.
std::string FileIn(const wchar_t* variable, const char* name) {
    std::wstring folder = Variable(variable);
    if (!Absolute(folder)) return "";
    if (folder.back() != L'\\' && folder.back() != L'/') folder += L'\\';
    return Utf8Name(folder) + "kelvarin\\" + name;
}

}  // namespace

std::string SettingsFilePath(const char* name) { return FileIn(L"APPDATA", name); }

std::string StateFilePath(const char* name) { return FileIn(L"LOCALAPPDATA", name); }
