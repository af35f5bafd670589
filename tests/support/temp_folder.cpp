/*
 * Makes a uniquely named folder for a test and deletes it with its contents at the end; if it
 * cannot be made, the test fails and path_ stays empty, so nothing is deleted.
 */
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <vector>

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::path(::testing::TempDir()) / "kelvarin-test-XXXXXX").string();
    // mkdtemp overwrites the X's in place, so it needs a writable, null-terminated copy.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (mkdtemp(name.data()) == nullptr) {
        ADD_FAILURE() << "cannot make a folder from " << pattern;
        return;
    }
    path_ = name.data();
}

TempFolder::~TempFolder() {
    if (path_.empty()) return;
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}
