// Whole files (host/files/whole_file.h), for the game's kept files and the
// tools alike: read at once within a limit, never waiting on what is not a
// plain file; written whole through a temporary file beside the file, with
// one rule for symbolic links.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "host/files/whole_file.h"
#include "tests/support/temp_folder.h"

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

std::string TextOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// What is at the name before it is read, and what the read gives.
TEST(WholeFile, ReadWithinItsLimitOnlyFromAPlainFile) {
    constexpr size_t kLargest = 16;
    struct Case {
        const char* name;
        const char* make;  // shell command run in the folder; the name read is "f"
        FileRead read;
        std::string reason;
        std::string bytes;
    };
    const Case cases[] = {
        {"missing", "true", FileRead::Missing, "cannot be read: No such file or directory", ""},
        {"empty", ": > f", FileRead::Read, "", ""},
        {"at the limit", "printf 0123456789abcdef > f", FileRead::Read, "", "0123456789abcdef"},
        {"over the limit", "printf 0123456789abcdefg > f", FileRead::Refused, "too large for a test file", ""},
        {"a folder", "mkdir f", FileRead::Refused, "not a file (a folder)", ""},
        {"a pipe, not waited on", "mkfifo f", FileRead::Refused, "not a file (a pipe)", ""},
        {"through a link", "printf x > g && ln -s g f", FileRead::Read, "", "x"},
        {"a loop of links", "ln -s f g && ln -sf g f", FileRead::Refused,
         "cannot be read: Too many levels of symbolic links", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TempFolder folder;
        ASSERT_EQ(system(("cd '" + folder.Path() + "' && " + c.make).c_str()), 0);
        std::vector<uint8_t> bytes;
        std::string reason;
        EXPECT_EQ(ReadWholeFile(folder.Path("f"), kLargest, "test file", bytes, reason), c.read);
        EXPECT_EQ(reason, c.reason);
        EXPECT_EQ(std::string(bytes.begin(), bytes.end()), c.bytes);
    }
}

// An output named through a symbolic link replaces (or, for a dangling
// link, makes) the file the links lead to, beside it; the links stay as
// they were and nothing else is left behind.
TEST(WholeFile, WrittenThroughSymbolicLinksKeepingThem) {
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
        EXPECT_EQ(TextOf(dir / c.target), "new\n");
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

// A file replaced keeps its mode; a new one gets 0666 less the umask.
TEST(WholeFile, ModeKeptOrTheUsualOne) {
    const TempFolder folder;
    const std::string kept = folder.Path("kept");
    const std::string made = folder.Path("made");
    std::string error;
    ASSERT_TRUE(WriteWholeFile(kept, "a", 1, error)) << error;
    ASSERT_EQ(chmod(kept.c_str(), 0640), 0);
    ASSERT_TRUE(WriteWholeFile(kept, "b", 1, error)) << error;
    const mode_t mask = umask(022);
    ASSERT_TRUE(WriteWholeFile(made, "c", 1, error)) << error;
    umask(mask);
    struct stat status {};
    ASSERT_EQ(stat(kept.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    ASSERT_EQ(stat(made.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0644u);
    EXPECT_EQ(Names(folder.Path()), (std::vector<std::string>{"kept", "made"})) << "a temporary file was left";
}

// A bare name is a file in the current folder, its temporary file beside it.
TEST(WholeFile, ABareNameIsInTheCurrentFolder) {
    const TempFolder folder;
    const fs::path was = fs::current_path();
    fs::current_path(folder.Path());
    std::string error;
    const bool written = WriteWholeFile("out.txt", "new\n", 4, error);
    fs::current_path(was);
    ASSERT_TRUE(written) << error;
    EXPECT_EQ(TextOf(folder.Path("out.txt")), "new\n");
    EXPECT_EQ(Names(folder.Path()), std::vector<std::string>{"out.txt"});
}

// A loop of links leads nowhere: the write fails with the system's reason
// and leaves the links alone.
TEST(WholeFile, LoopOfLinksCannotBeWritten) {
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

TEST(WholeFile, KnowsWhetherItCanSeek) {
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

// A file set aside takes the suffix beside the link's target; a folder, or
// nothing, stays as it is.
TEST(WholeFile, SetAsideBesideTheLinksTarget) {
    const TempFolder folder;
    const fs::path dir = folder.Path();
    std::ofstream(dir / "real") << "bad\n";
    fs::create_symlink("real", dir / "link");
    fs::create_directories(dir / "folder");
    std::string error;
    ASSERT_TRUE(SetFileAside((dir / "link").string(), ".bad", error)) << error;
    ASSERT_TRUE(SetFileAside((dir / "folder").string(), ".bad", error)) << error;
    ASSERT_TRUE(SetFileAside((dir / "none").string(), ".bad", error)) << error;
    EXPECT_EQ(Names(dir), (std::vector<std::string>{"folder", "link", "real.bad"}));
    EXPECT_EQ(TextOf(dir / "real.bad"), "bad\n");
}

}  // namespace
