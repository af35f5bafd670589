// The records' text, read tolerantly and updated line by line, and their
// file: its place, and the rules of every file the game keeps applied to
// it (set aside when unreadable, written through a link, the mode kept).
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "host/files/kept_file.h"
#include "host/result/records_file.h"
#include "host/result/records_text.h"
#include "tests/support/temp_folder.h"

namespace {

// Differs in each field from the records in `mine` below, so saving it there has to change or add
// all four lines.
const RaceRecords kHeld{3, 58123, 2, 4};

// An unusable line costs only itself: it is named in `problems` with its number, and the lines
// around it still count.
TEST(RecordsText, ReadTolerantly) {
    struct Case {
        const char* name;
        std::string text;
        RaceRecords expected;
        const char* problems;
    };
    // 4294967296 is one above the largest 32-bit value and must be refused, not wrapped to 0. A
    // refused line leaves the record as it was, so `most_laps = -1` after 2 leaves 2. The text
    // with a zero byte is given its length, as a plain literal would end at that byte; 16 leaves
    // off the final newline, so a last line without one is read too.
    const Case cases[] = {
        {"empty", "", kNoRecords, ""},
        {"all four", "most_laps = 3\nbest_lap_ms = 58123\nbest_position = 2\nbest_final_position = 4\n", kHeld, ""},
        {"none, spacing, comments, CRLF",
         "# mine\r\n most_laps=none \r\n; old\r\nbest_lap_ms\t=\t58123",
         {0, 58123, 0, 0},
         ""},
        {"the later line counts", "most_laps = 2\nmost_laps = 7\n", {7, 0, 0, 0}, ""},
        {"out of range, kept out",
         "best_position = 0\nbest_position = 34\nbest_final_position = 33\nbest_lap_ms = 4294967296\n",
         {0, 0, 0, 33},
         "line 1: best_position must be none or a whole number from 1 to 33\n"
         "line 2: best_position must be none or a whole number from 1 to 33\n"
         "line 4: best_lap_ms must be none or a whole number from 1 to 4294967295\n"},
        {"malformed among good ones",
         "most_laps = 2\nlaps\nmost_laps = -1\nspeed = 9\n",
         {2, 0, 0, 0},
         "line 2: not a \"key = value\" line\n"
         "line 3: most_laps must be none or a whole number from 1 to 2147483647\n"
         "line 4: unknown record 'speed'\n"},
        {"keys shown escaped", std::string("a\x1b[2J = 1\n\xff\0 = 1\n", 16), kNoRecords,
         "line 1: unknown record 'a\\x1b[2J'\nline 2: unknown record '\\xff\\x00'\n"},
    };
    for (const Case& c : cases) {
        std::string problems;
        EXPECT_TRUE(SameRecords(ParseRecords(c.text, problems), c.expected)) << c.name;
        EXPECT_EQ(problems, c.problems) << c.name;
    }
}

// An update touches as little of the text as it can: comments, order and line ends stay, and bad
// lines are dealt with only when a value has to change.
TEST(RecordsText, UpdatedInPlace) {
    struct Case {
        const char* name;
        std::string text;
        RaceRecords records;
        std::string expected;
    };
    // Of the three most_laps lines the second counts, being the last that can be read, so its 2
    // becomes 3; the earlier 1 and the later x become comments that give the reason. A record of 0
    // without a line gets none added, while a new text names all four. Where the last line lacks
    // its newline one is put in first, or the added line would run on from it.
    const Case cases[] = {
        {"a new text has all four",
         "",
         {1, 0, 0, 0},
         "# Kelvarin's records, written by the game after a race beats one.\n"
         "most_laps = 1\nbest_lap_ms = none\nbest_position = none\nbest_final_position = none\n"},
        {"nothing changed, nothing touched",
         "# mine\n most_laps=3\nfuture = 1\n",
         {3, 0, 0, 0},
         "# mine\n most_laps=3\nfuture = 1\n"},
        {"only the changed lines, the rest in its place",
         "# mine\nmost_laps = 3\r\nbest_lap_ms = 60000\n; theirs\nbest_position = 2\nbest_final_position = 4\n", kHeld,
         "# mine\nmost_laps = 3\r\nbest_lap_ms = 58123\n; theirs\nbest_position = 2\nbest_final_position = 4\n"},
        {"what cannot be used is set aside, and the line that counts is the last good one",
         "most_laps = 1\nfuture = 1\nmost_laps = 2\nmost_laps = x\nno equals\n",
         {3, 0, 0, 0},
         "# set aside (said again below): most_laps = 1\n# set aside (unknown record 'future'): future = 1\n"
         "most_laps = 3\n# set aside (most_laps must be none or a whole number from 1 to 2147483647): most_laps = x\n"
         "# set aside (not a \"key = value\" line): no equals\n"},
        {"nothing changed, nothing set aside",
         "most_laps = 3\nmost_laps = 3\nfuture = 1\n",
         {3, 0, 0, 0},
         "most_laps = 3\nmost_laps = 3\nfuture = 1\n"},
        {"missing ones added, after no last newline", "# only\nmost_laps = 3", kHeld,
         "# only\nmost_laps = 3\nbest_lap_ms = 58123\nbest_position = 2\nbest_final_position = 4\n"},
    };
    for (const Case& c : cases) {
        const std::string updated = UpdatedRecordsText(c.text, c.records);
        EXPECT_EQ(updated, c.expected) << c.name;
        std::string problems;
        // Whatever was done to the text, it must read back as the records given.
        EXPECT_TRUE(SameRecords(ParseRecords(updated, problems), c.records)) << c.name;
        // A text left alone may keep its problems, such as `future = 1`. A rewritten one has its
        // bad lines turned into comments, so a second read has nothing to report.
        if (updated != c.text) {
            EXPECT_EQ(problems, "") << c.name << ": a problem kept after a save";
        }
    }
}

// What is at the records' place before the game loads and saves them.
enum class Before { Nothing, Text, TooLarge, Fifo, LinkToText, DanglingLink };

// Puts `before` at state/kelvarin/records.ini in the folder (a link leads to
// dotfiles/records.ini); a text is `text`, with mode 0640.
bool Prepare(Before before, const TempFolder& temp, const std::string& text) {
    const std::string path = temp.Path("state/kelvarin/records.ini");
    const std::string target = temp.Path("dotfiles/records.ini");
    // Both folders are made in each case, so the dangling link lacks only its file, not the folder
    // to make it in.
    if (system(("mkdir -p '" + temp.Path("state/kelvarin") + "' '" + temp.Path("dotfiles") + "'").c_str()) != 0) {
        return false;
    }
    std::string problem;
    switch (before) {
    case Before::Nothing: return true;
    // The mode is set after the write, so the umask has no part in it; the test looks for 0640
    // again after the save.
    case Before::Text: return WriteKeptFile(path, text, problem) && chmod(path.c_str(), 0640) == 0;
    // 65,537 bytes, one over 64 KiB, and all '#', so as text it would be a single comment: the
    // size alone is what is wrong with it.
    case Before::TooLarge: return WriteKeptFile(path, std::string(64 * 1024 + 1, '#'), problem);
    // With no writer, a plain open for reading would block, and the test would hang instead of
    // failing.
    case Before::Fifo: return mkfifo(path.c_str(), 0644) == 0;
    case Before::LinkToText:
        if (!WriteKeptFile(target, text, problem) || chmod(target.c_str(), 0640) != 0) return false;
        // A relative link is followed from the folder that holds it, not from the working folder:
        // two steps up from state/kelvarin is the temporary folder.
        return symlink("../../dotfiles/records.ini", path.c_str()) == 0;
    // symlink() does not ask whether its target exists, and nothing writes the target here.
    case Before::DanglingLink: return symlink("../../dotfiles/records.ini", path.c_str()) == 0;
    }
    // Not reached by a named value; it answers for one outside the enumeration.
    return false;
}

TEST(RecordsFile, LoadedAndSavedByTheKeptFilesRules) {
    struct Case {
        const char* name;
        Before before;
        const char* loadProblem;
        RaceRecords loaded;
        std::string saved;  // the text at the file (or the link's target) after the save
        bool setAside;      // records.ini.bad holds what was there
    };
    // There are no lines for the two places, so the save must change two lines and add two.
    const std::string mine = "# mine\nmost_laps = 2\nbest_lap_ms = 60000\n";
    const std::string mineUpdated =
        "# mine\nmost_laps = 3\nbest_lap_ms = 58123\nbest_position = 2\nbest_final_position = 4\n";
    const Case cases[] = {
        {"no file: a new one", Before::Nothing, "", kNoRecords, FormatRecords(kHeld), false},
        {"a file: its lines updated", Before::Text, "", {2, 60000, 0, 0}, mineUpdated, false},
        {"too large: set aside", Before::TooLarge, "too large for a records file", kNoRecords, FormatRecords(kHeld),
         true},
        {"a FIFO: not waited on, set aside", Before::Fifo, "not a file (a pipe)", kNoRecords, FormatRecords(kHeld),
         true},
        {"a link: its target updated, the link kept", Before::LinkToText, "", {2, 60000, 0, 0}, mineUpdated, false},
        {"a dangling link: its target made", Before::DanglingLink, "", kNoRecords, FormatRecords(kHeld), false},
    };
    for (const Case& c : cases) {
        // A fresh folder for each case, or a records.ini.bad left by one could be found by the
        // next.
        const TempFolder temp;
        const std::string path = temp.Path("state/kelvarin/records.ini");
        const std::string target = temp.Path("dotfiles/records.ini");
        std::string problem;
        ASSERT_TRUE(Prepare(c.before, temp, mine)) << c.name;
        const bool linked = c.before == Before::LinkToText || c.before == Before::DanglingLink;
        // Where the bytes should end up: through a link that is its target, not the path the game
        // was given.
        const std::string written = linked ? target : path;

        std::string problems;
        // The RecordsFile has to carry what the save needs, as SaveRecords is given no path of its
        // own.
        RecordsFile file = LoadRecords(path, problem, problems);
        EXPECT_EQ(problem, c.loadProblem) << c.name;
        EXPECT_EQ(problems, "") << c.name;
        EXPECT_TRUE(SameRecords(file.records, c.loaded)) << c.name;
        // Asserted, since the checks below read what this save wrote.
        ASSERT_TRUE(SaveRecords(file, kHeld, problem)) << c.name << ": " << problem;

        std::string text;
        EXPECT_TRUE(ReadKeptFile(written, 64 * 1024, "records file", text, problem)) << c.name << ": " << problem;
        EXPECT_EQ(text, c.saved) << c.name;
        struct stat info {};
        // lstat looks at the link itself; stat would follow it and report the target, so a kept
        // link could not be told from a file put in its place.
        EXPECT_EQ(lstat(path.c_str(), &info), 0) << c.name;
        EXPECT_EQ(S_ISLNK(info.st_mode), linked) << c.name << ": the link was not kept";
        EXPECT_EQ(stat((path + ".bad").c_str(), &info) == 0, c.setAside) << c.name;
        if (c.before == Before::Text || c.before == Before::LinkToText) {
            ASSERT_EQ(stat(written.c_str(), &info), 0);
            // 07777 drops the file type and keeps the permissions with the set-id and sticky bits,
            // so the whole mode must be 0640.
            EXPECT_EQ(info.st_mode & 07777, 0640u) << c.name << ": the mode was not kept";
        }
        // Saved again unchanged: nothing is written.
        ASSERT_EQ(unlink(written.c_str()), 0);
        EXPECT_TRUE(SaveRecords(file, kHeld, problem)) << c.name;
        EXPECT_NE(stat(written.c_str(), &info), 0) << c.name << ": written again";
    }
}

TEST(RecordsFile, NowhereToKeepThemIsSaid) {
    std::string problem;
    std::string problems;
    // With an empty path there is no place to keep records. The load does not report that as a
    // problem; the save below does.
    RecordsFile file = LoadRecords("", problem, problems);
    EXPECT_EQ(problem, "");
    EXPECT_FALSE(SaveRecords(file, kHeld, problem));
    EXPECT_NE(problem, "");
}

}  // namespace
