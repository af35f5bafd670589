// The rules of the files the game keeps for the player: their places by the
// XDG variables, read without waiting, written whole through a new file,
// through symbolic links, with the mode kept, an unreadable one set aside.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "host/files/kept_file.h"
#include "host/files/kept_place.h"
#include "tests/support/temp_folder.h"

namespace {

// The limit of the files these tests read.
constexpr size_t kLargest = 64 * 1024;

// Reads with the limit of these tests. The words "test file" come back in the message for a file
// that is too large.
bool Read(const std::string& path, std::string& text, std::string& problem) {
    return ReadKeptFile(path, kLargest, "test file", text, problem);
}

// The variables the places are read from, as a case sets them (null: not
// set), put back as they were afterwards.
class PlaceVariables {
public:
    // Goes through Set for each variable, so that the old value is saved before the new one takes
    // its place.
    PlaceVariables(const char* configHome, const char* stateHome, const char* home) {
        Set("XDG_CONFIG_HOME", configHome);
        Set("XDG_STATE_HOME", stateHome);
        Set("HOME", home);
    }
    // Puts back the saved values, and removes a variable that was not set before instead of
    // leaving it empty.
    ~PlaceVariables() {
        for (const Saved& saved : saved_) {
            if (saved.set) {
                setenv(saved.name, saved.value.c_str(), 1);
            } else {
                unsetenv(saved.name);
            }
        }
    }

private:
    struct Saved {
        const char* name;
        // Kept beside the value because a variable that is set but empty and one that is not set
        // both have "" there.
        bool set;
        std::string value;
    };
    // The old value is copied into saved_ before setenv runs, since the pointer from getenv may no
    // longer hold once the variable changes.
    void Set(const char* name, const char* value) {
        const char* before = std::getenv(name);
        saved_.push_back({name, before != nullptr, before != nullptr ? before : ""});
        if (value != nullptr) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    std::vector<Saved> saved_;
};

TEST(KeptPlace, ByTheXdgVariablesOrUnderHome) {
    struct Case {
        const char* configHome;
        const char* stateHome;
        const char* home;
        const char* settings;
        const char* state;
    };
    // An empty or relative XDG variable counts as not set, and the place falls back to the folder
    // under HOME. If HOME is missing or relative too, there is no place, and the path is empty.
    const Case cases[] = {
        {"/x/conf", "/x/state", "/home/p", "/x/conf/kelvarin/settings.ini", "/x/state/kelvarin/records.ini"},
        {nullptr, nullptr, "/home/p", "/home/p/.config/kelvarin/settings.ini",
         "/home/p/.local/state/kelvarin/records.ini"},
        {"", "", "/home/p", "/home/p/.config/kelvarin/settings.ini", "/home/p/.local/state/kelvarin/records.ini"},
        {"relative/conf", "relative/state", "/home/p", "/home/p/.config/kelvarin/settings.ini",
         "/home/p/.local/state/kelvarin/records.ini"},
        {nullptr, nullptr, nullptr, "", ""},
        {nullptr, nullptr, "not/absolute", "", ""},
    };
    for (const Case& c : cases) {
        // The object needs its name: an unnamed one would end with this line and put the variables
        // back before the paths below are asked for.
        const PlaceVariables variables(c.configHome, c.stateHome, c.home);
        EXPECT_EQ(SettingsFilePath("settings.ini"), c.settings) << c.settings;
        EXPECT_EQ(StateFilePath("records.ini"), c.state) << c.state;
    }
}

class KeptFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = temp.Path();
        // The folders deep and kelvarin do not exist yet. A test either lets WriteKeptFile make
        // them or makes them itself.
        path = folder + "/deep/kelvarin/kept.ini";
    }
    // The names in the file's folder.
    std::vector<std::string> FolderEntries() {
        std::vector<std::string> names;
        // The -A lists names that begin with a dot as well, so a hidden temporary file would be
        // seen. The single quotes hold as long as the folder's path has none itself.
        const std::string command = "ls -A '" + folder + "/deep/kelvarin'";
        FILE* list = popen(command.c_str(), "r");
        char name[256];
        while (list != nullptr && std::fgets(name, sizeof name, list) != nullptr) names.push_back(name);
        if (list != nullptr) pclose(list);
        // fgets leaves the newline on each name, which is why the tests compare with "kept.ini\n".
        return names;
    }
    TempFolder temp;
    std::string folder;
    std::string path;
};

TEST_F(KeptFileTest, WrittenWholeThroughANewFileAndReadBack) {
    std::string problem;
    ASSERT_TRUE(WriteKeptFile(path, "scale = 2\n", problem)) << problem;  // folders made
    ASSERT_TRUE(WriteKeptFile(path, "scale = 3\n", problem)) << problem;  // replaced
    std::string text;
    ASSERT_TRUE(Read(path, text, problem)) << problem;
    EXPECT_EQ(text, "scale = 3\n");
    // The one name in the folder shows that the new file took the place of the old one.
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"kept.ini\n"}) << "a temporary file was left";
}

TEST_F(KeptFileTest, MissingIsNoProblemUnreadableIs) {
    std::string text;
    std::string problem;
    EXPECT_FALSE(Read(folder + "/none/kept.ini", text, problem));
    // An empty problem beside the false result is how a missing file is told from one that is
    // there but cannot be read.
    EXPECT_EQ(problem, "");
    // A folder where the file should be: not read, and not written either.
    ASSERT_EQ(system(("mkdir -p '" + path + "'").c_str()), 0);
    EXPECT_FALSE(Read(path, text, problem));
    EXPECT_EQ(problem, "not a file (a folder)");
    EXPECT_FALSE(WriteKeptFile(path, "scale = 2\n", problem));
    // A write names the path in its message; the message of a read, above, gives the reason alone.
    EXPECT_EQ(problem, path + ": cannot be written: Is a directory");
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"kept.ini\n"}) << "a temporary file was left";
}

TEST_F(KeptFileTest, AFifoIsReportedNotWaitedOn) {
    ASSERT_EQ(system(("mkdir -p '" + folder + "/deep/kelvarin'").c_str()), 0);
    ASSERT_EQ(mkfifo(path.c_str(), 0644), 0);
    std::string text;
    std::string problem;
    // Opening a pipe to read waits until someone opens it to write, and nobody does here, so a
    // plain open would hang the test.
    EXPECT_FALSE(Read(path, text, problem));
    EXPECT_EQ(problem, "not a file (a pipe)");
}

TEST_F(KeptFileTest, ThroughALinkKeepingTheMode) {
    std::string problem;
    const std::string target = folder + "/dotfiles/kelvarin.ini";
    ASSERT_TRUE(WriteKeptFile(target, "scale = 2\n", problem)) << problem;
    // The mode is set by chmod, which the umask does not touch. As a write goes through a new
    // file, 0640 survives just if it is carried over to that file.
    ASSERT_EQ(chmod(target.c_str(), 0640), 0);
    ASSERT_EQ(system(("mkdir -p '" + folder + "/deep/kelvarin'").c_str()), 0);
    // The link is relative to deep/kelvarin, so two steps up reach the folder where the target was
    // written.
    ASSERT_EQ(symlink("../../dotfiles/kelvarin.ini", path.c_str()), 0);
    ASSERT_TRUE(WriteKeptFile(path, "scale = 3\n", problem)) << problem;
    struct stat info {};
    // lstat looks at the link itself, where stat, used below for the mode, follows it to the
    // target.
    ASSERT_EQ(lstat(path.c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode)) << "the link was replaced";
    ASSERT_EQ(stat(target.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    std::string text;
    ASSERT_TRUE(Read(target, text, problem));
    EXPECT_EQ(text, "scale = 3\n");
    // A dangling link: its target is made.
    ASSERT_EQ(unlink(target.c_str()), 0);
    ASSERT_TRUE(WriteKeptFile(path, "scale = 4\n", problem)) << problem;
    ASSERT_TRUE(Read(target, text, problem));
    EXPECT_EQ(text, "scale = 4\n");
}

TEST_F(KeptFileTest, AnUnreadableFileIsKeptAside) {
    std::string problem;
    // The 102400 bytes are more than kLargest, 65536, so Read would refuse this file.
    ASSERT_TRUE(WriteKeptFile(path, std::string(100 * 1024, '#'), problem));
    ASSERT_TRUE(SetAsideKeptFile(path, problem)) << problem;
    ASSERT_TRUE(WriteKeptFile(path, "scale = 2\n", problem)) << problem;
    std::string text;
    // The path holds the small new file now, which can be read again.
    EXPECT_TRUE(Read(path, text, problem));
    struct stat info {};
    ASSERT_EQ(stat((path + ".bad").c_str(), &info), 0);
    // The full size under the .bad name shows that the old content was moved there whole.
    EXPECT_EQ(info.st_size, 100 * 1024);
    // A folder stays where it is (and the write then fails).
    ASSERT_EQ(unlink(path.c_str()), 0);
    ASSERT_EQ(system(("mkdir -p '" + path + "'").c_str()), 0);
    // A folder in the way is no failure here: the call gives true and leaves it in place.
    EXPECT_TRUE(SetAsideKeptFile(path, problem));
    EXPECT_EQ(stat(path.c_str(), &info), 0);
}

// A bare name (--record race.txt) is a file in the current folder; a file
// that cannot be written is named alone, with the real cause.
TEST_F(KeptFileTest, ABareNameIsWrittenInTheCurrentFolder) {
    struct Case {
        const char* name;
        const char* before;  // shell command run in the folder first
        const char* path;
        std::string problem;  // "" when written
    };
    // The expected messages begin with the path as it was given, relative and without the current
    // folder in front.
    const Case cases[] = {
        {"a new file", "true", "race.txt", ""},
        {"a file replaced", "echo old > race.txt", "race.txt", ""},
        {"a folder in its place", "mkdir race.txt", "race.txt", "race.txt: cannot be written: Is a directory"},
        {"a file where its folder should be", "echo x > plain", "plain/sub/race.txt",
         "plain/sub/race.txt: cannot be written: Not a directory"},
    };
    // The current folder belongs to the whole process, so it is remembered here and gone back to
    // after each write.
    const std::string was = std::filesystem::current_path().string();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TempFolder here;
        ASSERT_EQ(system(("cd '" + here.Path() + "' && " + c.before).c_str()), 0);
        ASSERT_EQ(chdir(here.Path().c_str()), 0);
        std::string problem;
        const bool written = WriteKeptFile(c.path, "# kelvarin-recording 1\n", problem);
        // Going back comes before the checks, so that a failed one cannot leave the later tests in
        // the temporary folder.
        ASSERT_EQ(chdir(was.c_str()), 0);
        EXPECT_EQ(written, c.problem.empty());
        EXPECT_EQ(problem, c.problem);
        std::string text;
        // The current folder is the old one again, so the file is read by its full path. Where the
        // write failed, there must be no readable file either.
        EXPECT_EQ(Read(here.Path(c.path), text, problem), c.problem.empty());
        if (c.problem.empty()) {
            EXPECT_EQ(text, "# kelvarin-recording 1\n");
        }
    }
}

TEST_F(KeptFileTest, TooLargeIsNotRead) {
    std::string problem;
    // The limit itself is allowed: 65537 bytes are refused, and the 65536 written below are read.
    ASSERT_TRUE(WriteKeptFile(path, std::string(kLargest + 1, '#'), problem));
    std::string text;
    EXPECT_FALSE(Read(path, text, problem));
    EXPECT_EQ(problem, "too large for a test file");
    ASSERT_TRUE(WriteKeptFile(path, std::string(kLargest, '#'), problem));
    EXPECT_TRUE(Read(path, text, problem)) << problem;
}

}  // namespace
