// On Windows, which has no mkdtemp: a folder named from the program's id and
// a count, made with create_directory, which fails for one that is there, so
// that no two tests share it.
#include <gtest/gtest.h>
#include <process.h>

#include <filesystem>
#include <string>

#include "tests/support/temp_folder.h"

TempFolder::TempFolder() {
    static int count = 0;
    const std::filesystem::path base = std::filesystem::path(::testing::TempDir());
    for (int attempt = 0; attempt < 1000; ++attempt) {
        const std::filesystem::path folder =
            base / ("kelvarin-test-" + std::to_string(::_getpid()) + "-" + std::to_string(++count));
        std::error_code error;
        if (std::filesystem::create_directory(folder, error)) {
            const std::u8string name = folder.u8string();
            path_.assign(name.begin(), name.end());
            return;
        }
    }
    ADD_FAILURE() << "cannot make a folder in " << base.string();
}

TempFolder::~TempFolder() {
    if (path_.empty()) return;
    std::error_code ignored;
    std::filesystem::remove_all(std::filesystem::path(reinterpret_cast<const char8_t*>(path_.c_str())), ignored);
}
