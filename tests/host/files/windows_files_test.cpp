// The Windows side of the file layer (file_paths_windows.cpp,
// whole_file_windows.cpp, kept_place_windows.cpp): names with `\` and
// drives, a file replaced only once the new one is whole, a read-only file
// kept, names in any script, two names for one file known by the file's
// identity, and the kept files in the user's application data folders.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "host/files/file_paths.h"
#include "host/files/kept_file.h"
#include "host/files/kept_place.h"
#include "host/files/whole_file.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// The path of a name in UTF-8 (a std::string is read in the code page).
fs::path PathOf(const std::string& name) { return fs::path(reinterpret_cast<const char8_t*>(name.c_str())); }

std::vector<std::string> Names(const std::string& dir) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(PathOf(dir))) {
        const std::u8string name = entry.path().filename().u8string();
        names.emplace_back(name.begin(), name.end());
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::string TextOf(const std::string& path) {
    std::ifstream in(PathOf(path), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(WindowsFiles, FoldersEndAtEitherSlashAfterTheRoot) {
    struct Case {
        const char* path;
        const char* folder;
    };
    const Case cases[] = {
        {"race.txt", ""},         {"out\\race.txt", "out\\"},
        {"out/race.txt", "out/"}, {"C:\\games\\out/race.txt", "C:\\games\\out/"},
        {"C:\\race.txt", "C:\\"}, {"C:race.txt", "C:"},
        {"\\race.txt", "\\"},     {"\\\\server\\share\\race.txt", "\\\\server\\share\\"},
    };
    for (const Case& c : cases) EXPECT_EQ(FolderOf(c.path), c.folder) << c.path;
}

// Written with `\` and `/` alike, in a folder named in other scripts than
// Latin; read back by the same name; nothing else left in the folder.
TEST(WindowsFiles, NamesInAnyScript) {
    const TempFolder folder;
    const std::string dir = folder.Path() +
                            "\\Gr\xC3\xBC\xC3\x9F"
                            "e \xE6\x97\xA5\xE6\x9C\xAC";  // "Grüße 日本"
    std::string reason;
    ASSERT_TRUE(MakeFolders(dir + "\\r\xC3\xA9sultats", reason)) << reason;
    const std::string name = dir + "\\r\xC3\xA9sultats/\xD0\xB7\xD0\xB0\xD0\xB5\xD0\xB7\xD0\xB4.txt";  // "заезд.txt"
    std::string error;
    ASSERT_TRUE(WriteWholeFile(name, "lap\r\n", 5, error)) << error;
    std::vector<uint8_t> bytes;
    ASSERT_EQ(ReadWholeFile(name, 64, "test file", bytes, reason), FileRead::Read) << reason;
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "lap\r\n") << "the bytes as they are, no text mode";
    EXPECT_EQ(Names(dir + "\\r\xC3\xA9sultats"),
              std::vector<std::string>{"\xD0\xB7\xD0\xB0\xD0\xB5\xD0\xB7\xD0\xB4.txt"});
}

// An existing file is replaced whole; until the commit it is as it was and
// the new bytes are in a temporary file beside it.
TEST(WindowsFiles, AnExistingFileReplacedOnlyWhenTheNewOneIsWhole) {
    const TempFolder folder;
    const std::string name = folder.Path("out.txt");
    std::string error;
    ASSERT_TRUE(WriteWholeFile(name, "old", 3, error)) << error;
    OutputFile file;
    ASSERT_TRUE(OpenOutputFile(name, file, error)) << error;
    EXPECT_TRUE(file.seekable);
    WriteOutputBytes(file, "new text", 8);
    EXPECT_EQ(SeekOutputFile(file, 0, SEEK_SET), 0);
    WriteOutputBytes(file, "N", 1);
    EXPECT_EQ(TextOf(name), "old");
    EXPECT_EQ(Names(folder.Path()).size(), 2u) << "the old file and the temporary one";
    ASSERT_TRUE(CommitOutputFile(file, error)) << error;
    EXPECT_EQ(TextOf(name), "New text");
    EXPECT_EQ(Names(folder.Path()), std::vector<std::string>{"out.txt"});

    ASSERT_TRUE(OpenOutputFile(name, file, error)) << error;
    WriteOutputBytes(file, "abandoned", 9);
    AbandonOutputFile(file);
    EXPECT_EQ(TextOf(name), "New text");
    EXPECT_EQ(Names(folder.Path()), std::vector<std::string>{"out.txt"});
}

// Windows will not replace a read-only file: the write fails with the
// system's reason, the file is kept and so is nothing else.
TEST(WindowsFiles, AReadOnlyFileIsKept) {
    const TempFolder folder;
    const std::string name = folder.Path("kept.txt");
    std::string error;
    ASSERT_TRUE(WriteWholeFile(name, "kept", 4, error)) << error;
    fs::permissions(PathOf(name), fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    EXPECT_FALSE(WriteWholeFile(name, "new", 3, error));
    EXPECT_EQ(error, name + ": cannot be written: Permission denied");
    EXPECT_EQ(TextOf(name), "kept");
    EXPECT_EQ(Names(folder.Path()), std::vector<std::string>{"kept.txt"});
    fs::permissions(PathOf(name), fs::perms::owner_write, fs::perm_options::add);
}

// Two names stand for one file when they open the same file (a hard link,
// `/` for `\`, another case), or, for a file not made yet, name the same
// place.
TEST(WindowsFiles, TwoNamesForOneFile) {
    const TempFolder folder;
    const fs::path dir = PathOf(folder.Path());
    fs::create_directories(dir / "sub");
    std::ofstream(dir / "a.txt") << "a\n";
    std::ofstream(dir / "b.txt") << "b\n";
    fs::create_hard_link(dir / "a.txt", dir / "hard.txt");
    const std::string d = folder.Path() + "\\";
    struct Case {
        std::string first;
        std::string second;
        bool same;
    };
    const Case cases[] = {
        {d + "a.txt", d + "a.txt", true},           {d + "a.txt", d + "b.txt", false},
        {d + "a.txt", d + "hard.txt", true},        {d + "a.txt", folder.Path() + "/sub/../a.txt", true},
        {d + "a.txt", d + "A.TXT", true},           {d + "new.txt", d + "sub\\..\\NEW.txt", true},
        {d + "new.txt", d + "sub\\new.txt", false}, {d + "a.txt", d + "new.txt", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first + " " + c.second);
        EXPECT_EQ(SameFile(c.first, c.second), c.same);
    }
    std::string error;
    EXPECT_FALSE(CheckDifferentFiles({d + "b.txt", d + "a.txt", d + "hard.txt"}, error));
    EXPECT_EQ(error, d + "a.txt and " + d + "hard.txt are the same file");
}

TEST(WindowsFiles, ReadOnlyFromAPlainFile) {
    const TempFolder folder;
    fs::create_directories(PathOf(folder.Path("folder")));
    std::vector<uint8_t> bytes;
    std::string reason;
    EXPECT_EQ(ReadWholeFile(folder.Path("missing"), 16, "test file", bytes, reason), FileRead::Missing);
    EXPECT_EQ(reason, "cannot be read: No such file or directory");
    EXPECT_EQ(ReadWholeFile(folder.Path("folder"), 16, "test file", bytes, reason), FileRead::Refused);
    EXPECT_EQ(reason, "not a file (a folder)");
    EXPECT_EQ(ReadWholeFile("NUL", 16, "test file", bytes, reason), FileRead::Refused);
    EXPECT_EQ(reason, "not a file (a device)");
}

// A file set aside takes the suffix, replacing one set aside before.
TEST(WindowsFiles, SetAsideOverAnEarlierOne) {
    const TempFolder folder;
    std::string error;
    ASSERT_TRUE(WriteWholeFile(folder.Path("kept.ini"), "first", 5, error)) << error;
    ASSERT_TRUE(SetFileAside(folder.Path("kept.ini"), ".bad", error)) << error;
    ASSERT_TRUE(WriteWholeFile(folder.Path("kept.ini"), "second", 6, error)) << error;
    ASSERT_TRUE(SetFileAside(folder.Path("kept.ini"), ".bad", error)) << error;
    EXPECT_EQ(Names(folder.Path()), std::vector<std::string>{"kept.ini.bad"});
    EXPECT_EQ(TextOf(folder.Path("kept.ini.bad")), "second");
}

// APPDATA and LOCALAPPDATA as a case sets them (null: not set), put back as
// they were afterwards.
class AppDataVariables {
public:
    AppDataVariables(const wchar_t* appData, const wchar_t* localAppData) {
        Set(L"APPDATA", appData);
        Set(L"LOCALAPPDATA", localAppData);
    }
    ~AppDataVariables() {
        for (const Saved& saved : saved_) Put(saved.name, saved.set ? saved.value.c_str() : nullptr);
    }

private:
    struct Saved {
        std::wstring name;
        bool set;
        std::wstring value;
    };
    static void Put(const std::wstring& name, const wchar_t* value) {
        ::_wputenv((name + L"=" + (value != nullptr ? value : L"")).c_str());  // "NAME=" unsets it
    }
    void Set(const wchar_t* name, const wchar_t* value) {
        const wchar_t* before = ::_wgetenv(name);
        saved_.push_back({name, before != nullptr, before != nullptr ? before : L""});
        Put(name, value);
    }
    std::vector<Saved> saved_;
};

// "Дарья", a user's name in Cyrillic letters, in UTF-16 and in UTF-8.
const std::wstring kUserWide = L"\u0414\u0430\u0440\u044C\u044F";
const std::string kUserUtf8 = "\xD0\x94\xD0\xB0\xD1\x80\xD1\x8C\xD1\x8F";

// Settings in the roaming profile's folder, records and races in this
// computer's; a folder that is not an absolute path is none.
TEST(WindowsFiles, KeptPlacesInTheApplicationDataFolders) {
    struct Case {
        std::wstring appData;  // empty: not set
        std::wstring localAppData;
        std::string settings;
        std::string state;
    };
    const std::wstring userWide = L"C:\\Users\\" + kUserWide + L"\\AppData\\";
    const std::string user = "C:\\Users\\" + kUserUtf8 + "\\AppData\\";
    const Case cases[] = {
        {userWide + L"Roaming", userWide + L"Local", user + "Roaming\\kelvarin\\settings.ini",
         user + "Local\\kelvarin\\records.ini"},
        {L"D:\\profile\\", L"\\\\server\\share\\local", "D:\\profile\\kelvarin\\settings.ini",
         "\\\\server\\share\\local\\kelvarin\\records.ini"},
        {L"AppData\\Roaming", L"C:", "", ""},
        {L"", L"", "", ""},
    };
    for (const Case& c : cases) {
        const AppDataVariables variables(c.appData.empty() ? nullptr : c.appData.c_str(),
                                         c.localAppData.empty() ? nullptr : c.localAppData.c_str());
        EXPECT_EQ(SettingsFilePath("settings.ini"), c.settings);
        EXPECT_EQ(StateFilePath("records.ini"), c.state);
    }
}

// A race kept for a user whose folder is named in another script: the
// folder kelvarin is made in it, and the file is there by that name.
TEST(WindowsFiles, KeptInAUserFolderOfAnyScript) {
    const TempFolder folder;
    const std::wstring local = PathOf(folder.Path()).wstring() + L"\\" + kUserWide;
    const AppDataVariables variables(nullptr, local.c_str());
    const std::string path = StateFilePath("last-race.txt");
    EXPECT_EQ(path, folder.Path() + "\\" + kUserUtf8 + "\\kelvarin\\last-race.txt");
    std::string problem;
    ASSERT_TRUE(WriteKeptFile(path, "# kelvarin-recording 1\n", problem)) << problem;
    EXPECT_EQ(TextOf(path), "# kelvarin-recording 1\n");
}

}  // namespace
