// The names a tool is given: no two of its files may be one file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/temp_folder.h"
#include "tools/common/file_names.h"

namespace {

namespace fs = std::filesystem;

TEST(FileNames, NoTwoNamesForOneFile) {
    const TempFolder folder;
    const fs::path dir = folder.Path();
    std::ofstream(dir / "a") << "a\n";
    std::ofstream(dir / "b") << "b\n";
    fs::create_symlink("a", dir / "soft");
    const std::string d = dir.string() + "/";
    std::string error;
    EXPECT_TRUE(CheckDifferentFiles({d + "a", "", d + "b", ""}, error)) << "empty names are left out";
    EXPECT_FALSE(CheckDifferentFiles({d + "a", d + "b", d + "soft"}, error));
    EXPECT_EQ(error, d + "a and " + d + "soft are the same file");
}

}  // namespace
