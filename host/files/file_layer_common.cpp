// What the file layer does the same way on every system, over the calls of
// its system's file_paths and whole_file.
#include "host/files/file_paths.h"
#include "host/files/whole_file.h"

bool CheckDifferentFiles(const std::vector<std::string>& names, std::string& error) {
    for (size_t i = 0; i < names.size(); ++i) {
        for (size_t j = i + 1; j < names.size(); ++j) {
            if (names[i].empty() || names[j].empty() || !SameFile(names[i], names[j])) continue;
            error = names[i] + " and " + names[j] + " are the same file";
            return false;
        }
    }
    return true;
}

bool WriteWholeFile(const std::string& path, const void* bytes, size_t size, std::string& error) {
    OutputFile file;
    if (!OpenOutputFile(path, file, error)) return false;
    WriteOutputBytes(file, bytes, size);
    return CommitOutputFile(file, error);
}
