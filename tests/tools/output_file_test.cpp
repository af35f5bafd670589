// The tools' outputs and the names they are given (tools/common/), in-process:
// one rule for symbolic links, and the names that stand for one file.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/process_run.h"
#include "tests/support/temp_folder.h"
#include "tools/common/file_names.h"
#include "tools/common/output_file.h"

namespace {

namespace fs = std::filesystem;

// Every name in the folder and below it, links as links.
std::vector<std::string> Names(const fs::path& dir) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(dir)) {
        names.push_back(entry.path().lexically_relative(dir).string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// An output named through a symbolic link replaces (or, for a dangling
// link, makes) the file the links lead to, beside it; the links stay as
// they were and nothing else is left behind.
TEST(OutputFile, FollowsSymbolicLinksAndKeepsThem) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> links;  // link, what it holds
        bool targetExists;
        std::string target;  // the file written, from the folder
    };
    const Case cases[] = {
        {"to a file", {{"out", "files/real"}}, true, "files/real"},
        {"to a file by an absolute name", {{"out", "ABS/files/real"}}, true, "files/real"},
        {"dangling", {{"out", "files/new"}}, false, "files/new"},
        {"relative to the link's folder", {{"links/out", "../files/real"}}, true, "files/real"},
        {"through two links", {{"out", "links/middle"}, {"links/middle", "../files/new"}}, false, "files/new"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TempFolder folder;
        const fs::path dir = folder.Path();
        fs::create_directories(dir / "files");
        fs::create_directories(dir / "links");
        if (c.targetExists) std::ofstream(dir / c.target) << "old\n";
        // A link's text, with ABS/ standing for the folder.
        const auto held = [&dir](const std::string& text) {
            return text.rfind("ABS/", 0) == 0 ? (dir / text.substr(4)).string() : text;
        };
        for (const auto& [link, text] : c.links) fs::create_symlink(held(text), dir / link);
        const std::vector<std::string> before = Names(dir);
        const std::string name = (dir / c.links[0].first).string();
        std::string error;
        ASSERT_TRUE(WriteWholeFile(name, "new\n", 4, error)) << error;
        EXPECT_EQ(ReadText(dir / c.target), "new\n");
        for (const auto& [link, text] : c.links) {
            ASSERT_TRUE(fs::is_symlink(dir / link)) << link << " was replaced";
            EXPECT_EQ(fs::read_symlink(dir / link).string(), held(text)) << link;
        }
        std::vector<std::string> after = Names(dir);
        if (!c.targetExists) {
            std::vector<std::string> expected = before;
            expected.push_back(c.target);
            std::sort(expected.begin(), expected.end());
            EXPECT_EQ(after, expected);
        } else {
            EXPECT_EQ(after, before);
        }
    }
}

// A loop of links leads nowhere: the write fails with the system's reason
// and leaves the links alone.
TEST(OutputFile, LoopOfLinksCannotBeWritten) {
    const TempFolder folder;
    const fs::path dir = folder.Path();
    fs::create_symlink("b", dir / "a");
    fs::create_symlink("a", dir / "b");
    std::string error;
    EXPECT_FALSE(WriteWholeFile((dir / "a").string(), "x", 1, error));
    EXPECT_EQ(error, (dir / "a").string() + ": cannot be written: Too many levels of symbolic links");
    EXPECT_TRUE(fs::is_symlink(dir / "a"));
    EXPECT_TRUE(fs::is_symlink(dir / "b"));
}

TEST(OutputFile, KnowsWhetherItCanSeek) {
    const TempFolder folder;
    std::string error;
    OutputFile file;
    ASSERT_TRUE(OpenOutputFile(folder.Path("f"), file, error)) << error;
    EXPECT_TRUE(file.seekable);
    AbandonOutputFile(file);
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    ASSERT_TRUE(OpenOutputFile("/proc/self/fd/" + std::to_string(ends[1]), file, error)) << error;
    EXPECT_FALSE(file.seekable);
    EXPECT_TRUE(file.temporary.empty()) << "a pipe is written in place";
    AbandonOutputFile(file);
    ::close(ends[0]);
    ::close(ends[1]);
}

// Two names stand for one file when they lead to the same device and inode,
// or, for a file not made yet, to the same name in the same folder.
TEST(FileNames, SameFileByInodeOrByResolvedName) {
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
    std::string error;
    EXPECT_TRUE(CheckDifferentFiles({d + "a", "", d + "b", ""}, error)) << "empty names are left out";
    EXPECT_FALSE(CheckDifferentFiles({d + "a", d + "b", d + "soft"}, error));
    EXPECT_EQ(error, d + "a and " + d + "soft are the same file");
}

}  // namespace
