/*
 * Compares each pair of names once and stops at the first that stands for one file; an empty name
 * never clashes.
 */
#include "tools/common/file_names.h"

#include "host/files/file_paths.h"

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
