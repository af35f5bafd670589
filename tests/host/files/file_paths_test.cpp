// What names stand for (host/files/file_paths.h): folders, links followed,
// two names for one file, folders made.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "host/files/file_paths.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// The folder keeps its closing slash, so that folder and name can be joined as they are. A bare
// name gives an empty folder, which joined the same way is still a path in the current folder,
// where "/" would lead to the root.
TEST(FilePaths, TheFolderOfABareNameIsTheCurrentOne) {
    EXPECT_EQ(FolderOf("race.txt"), "");
    EXPECT_EQ(FolderOf("out/race.txt"), "out/");
    EXPECT_EQ(FolderOf("/race.txt"), "/");
    EXPECT_EQ(FolderOf("out/"), "out/");
}

TEST(FilePaths, LinksFollowedFromTheirOwnFolder) {
    const TempFolder folder;
    const fs::path dir = folder.Path();
    fs::create_directories(dir / "deep/kelvarin");
    // The link's text is read from the link's own folder, deep/kelvarin, so two steps up lead to
    // the temporary folder. No dotfiles folder is made there, which leaves the link dangling.
    fs::create_symlink("../../dotfiles/kelvarin.ini", dir / "deep/kelvarin/kept.ini");
    fs::create_symlink("kept.ini", dir / "deep/kelvarin/again.ini");
    const std::string d = dir.string() + "/";
    std::string target;
    // Two links in a row: again.ini leads to kept.ini, and that to the missing file. The steps up
    // stay in the result as written.
    ASSERT_TRUE(FollowLinks(d + "deep/kelvarin/again.ini", target));
    EXPECT_EQ(target, d + "deep/kelvarin/../../dotfiles/kelvarin.ini") << "a dangling link names the file to make";
    ASSERT_TRUE(FollowLinks(d + "plain", target));
    EXPECT_EQ(target, d + "plain");
}

// Two names stand for one file when they lead to the same device and inode,
// or, for a file not made yet, to the same name in the same folder.
TEST(FilePaths, SameFileByInodeOrByResolvedName) {
    const TempFolder folder;
    const fs::path dir = folder.Path();
    fs::create_directories(dir / "sub");
    std::ofstream(dir / "a") << "a\n";
    std::ofstream(dir / "b") << "b\n";
    fs::create_hard_link(dir / "a", dir / "hard");
    fs::create_symlink("a", dir / "soft");
    fs::create_symlink("sub/new", dir / "dangling");
    const std::string d = dir.string() + "/";
    struct Case {
        std::string first;
        std::string second;
        bool same;
    };
    // An existing file is known by its inode, however it is named. The name new has no inode, so
    // its folder is compared along with it: sub/../new is the same file, sub/new another. The
    // dangling link counts as the file it would make.
    const Case cases[] = {
        {d + "a", d + "a", true},
        {d + "a", d + "b", false},
        {d + "a", d + "hard", true},
        {d + "a", d + "soft", true},
        {d + "a", d + "sub/../a", true},
        {d + "new", d + "new", true},
        {d + "new", d + "sub/../new", true},
        {d + "new", d + "other", false},
        {d + "new", d + "sub/new", false},
        {d + "dangling", d + "sub/new", true},
        {d + "a", d + "new", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first + " " + c.second);
        EXPECT_EQ(SameFile(c.first, c.second), c.same);
    }
}

TEST(FilePaths, NoTwoNamesForOneFile) {
    const TempFolder folder;
    const fs::path dir = folder.Path();
    std::ofstream(dir / "a") << "a\n";
    std::ofstream(dir / "b") << "b\n";
    fs::create_symlink("a", dir / "soft");
    const std::string d = dir.string() + "/";
    std::string error;
    // Two names are empty here, and compared with each other they would pass for one file.
    EXPECT_TRUE(CheckDifferentFiles({d + "a", "", d + "b", ""}, error)) << "empty names are left out";
    // The clash is between the first and the third name, so comparing neighbours alone would miss
    // it.
    EXPECT_FALSE(CheckDifferentFiles({d + "a", d + "b", d + "soft"}, error));
    EXPECT_EQ(error, d + "a and " + d + "soft are the same file");
}

TEST(FilePaths, FoldersMadeUnlessAFileIsInTheWay) {
    const TempFolder folder;
    const std::string d = folder.Path() + "/";
    std::string reason;
    ASSERT_TRUE(MakeFolders(d + "a/b/c", reason)) << reason;
    EXPECT_TRUE(fs::is_directory(d + "a/b/c"));
    EXPECT_TRUE(MakeFolders(d + "a/b/", reason)) << "folders that are there will do: " << reason;
    std::ofstream(d + "file") << "x\n";
    // A file in the way gives the same reason whether it is the last part of the path or, as
    // below, one in the middle.
    EXPECT_FALSE(MakeFolders(d + "file", reason));
    EXPECT_EQ(reason, "Not a directory");
    EXPECT_FALSE(MakeFolders(d + "file/sub", reason));
    EXPECT_EQ(reason, "Not a directory");
}

}  // namespace
