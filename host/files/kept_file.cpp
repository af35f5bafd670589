/*
 * Places, reads, sets aside and writes small text files over the whole-file calls. Reading and
 * writing report through `problem`, and an absent file is told from an unreadable one by that text
 * staying empty.
 */
#include "host/files/kept_file.h"

#include <cstdint>
#include <vector>

#include "host/files/file_paths.h"
#include "host/files/whole_file.h"

std::string XdgFilePath(const char* xdgHome, const char* home, const char* homeFolder, const char* name) {
    // A relative or empty value is passed over as if unset.
    if (xdgHome != nullptr && xdgHome[0] == '/') return std::string(xdgHome) + "/" + name;
    if (home != nullptr && home[0] == '/') return std::string(home) + "/" + homeFolder + "/" + name;
    return "";
}

bool ReadKeptFile(const std::string& path, size_t largest, const char* kind, std::string& text, std::string& problem) {
    problem.clear();
    std::vector<uint8_t> bytes;
    std::string reason;
    const FileRead read = ReadWholeFile(path, largest, kind, bytes, reason);
    if (read == FileRead::Refused) problem = reason;
    if (read != FileRead::Read) return false;
    text.assign(bytes.begin(), bytes.end());
    return true;
}

bool SetAsideKeptFile(const std::string& path, std::string& problem) { return SetFileAside(path, ".bad", problem); }

bool WriteKeptFile(const std::string& path, const std::string& text, std::string& problem) {
    std::string target;
    std::string reason;
    // The folders made are those of the link's target, not of the link. When ResolvePath fails,
    // WriteWholeFile is still tried and its result counts.
    if (ResolvePath(path, target) && !FolderOf(target).empty() && !MakeFolders(FolderOf(target), reason)) {
        problem = path + ": cannot be written: " + reason;
        return false;
    }
    return WriteWholeFile(path, text.data(), text.size(), problem);
}
