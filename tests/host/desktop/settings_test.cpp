// The desktop program's command line and its remembered settings: parsing,
// the tolerant reading, the file's place and its size limit (the rules of
// the file itself are kept_file_test.cpp's).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/common/frame_layout.h"
#include "host/common/overlay_font.h"
#include "host/common/overlay_layout.h"
#include "host/desktop/rules/command_line.h"
#include "host/desktop/rules/settings.h"
#include "host/desktop/rules/settings_file.h"
#include "host/desktop/rules/settings_notice.h"
#include "host/files/kept_file.h"
#include "tests/support/temp_folder.h"

namespace {

// Key numbers used directly in the expected settings below, while the texts name the same keys by
// letter in either case, so "j" has to read as kKeyJ. The other keys in the tables, such as kKeyA
// and kSpaceBar, come from the headers.
constexpr uint16_t kKeyI = 12;
constexpr uint16_t kKeyJ = 13;
constexpr uint16_t kKeyL = 15;

// Puts a program name in front, as argc and argv have it, so that a case lists just the options.
// The vector is taken by value and the insert changes this copy. No null pointer follows the last
// argument, so ParseCommandLine has to stop by the count.
CommandLine Parse(std::vector<const char*> args) {
    args.insert(args.begin(), "kelvarin");
    return ParseCommandLine(static_cast<int>(args.size()), args.data());
}

TEST(CommandLine, Options) {
    EXPECT_TRUE(Parse({"--help"}).help);
    EXPECT_TRUE(Parse({"-h"}).help);
    EXPECT_TRUE(Parse({"--version"}).version);
    EXPECT_TRUE(Parse({"--mute"}).mute);
    // The number may come as the next argument or after an equals sign; both spellings have to
    // give the same field.
    EXPECT_EQ(Parse({"--scale", "3"}).scale, 3);
    EXPECT_EQ(Parse({"--scale=10"}).scale, 10);
    const CommandLine none = Parse({});
    EXPECT_TRUE(none.error.empty());
    // Whether the player chose at all is kept apart from the choice: --windowed and no option both
    // leave fullscreen false. For the scale, 0 does that job, since a scale given must be 1 to 10.
    EXPECT_FALSE(none.fullscreenGiven);
    EXPECT_EQ(none.scale, 0);
    // The last of --fullscreen and --windowed counts.
    const CommandLine windowed = Parse({"--fullscreen", "--windowed"});
    EXPECT_TRUE(windowed.fullscreenGiven);
    EXPECT_FALSE(windowed.fullscreen);
    // The same two options turned round, so that a parser with a fixed preference for one of them
    // fails here or above.
    EXPECT_TRUE(Parse({"--windowed", "--fullscreen"}).fullscreen);
    const CommandLine recorded = Parse({"--record", "race.txt", "--trace", "-x.jsonl"});
    EXPECT_EQ(recorded.recordPath, "race.txt");
    EXPECT_EQ(recorded.tracePath, "-x.jsonl");  // a file's name, whatever it starts with
    EXPECT_EQ(Parse({"--watch", "race.txt"}).watchPath, "race.txt");
}

TEST(CommandLine, MistakesAreErrors) {
    struct Case {
        const char* name;
        std::vector<const char*> args;
        // A piece of the error message, not the whole of it.
        const char* said;
    };
    // The scale is tried just outside both ends of 1 to 10, and with 99999999999, which does not
    // fit 32 bits and must not wrap round into the range. "--scale" and "--scale=" differ: the
    // first lacks its argument, the second has an empty one that is no number.
    const Case cases[] = {
        {"unknown option", {"--fast"}, "unknown option '--fast'"},
        {"a plain word", {"race"}, "unknown option 'race'"},
        {"unknown after a good one", {"--mute", "-x"}, "unknown option '-x'"},
        {"scale without its number", {"--scale"}, "--scale needs a number"},
        {"scale 0", {"--scale", "0"}, "not a whole number from 1 to 10"},
        {"scale too large", {"--scale", "11"}, "not a whole number from 1 to 10"},
        {"scale far too large", {"--scale", "99999999999"}, "not a whole number from 1 to 10"},
        {"scale not a number", {"--scale=two"}, "not a whole number from 1 to 10"},
        {"scale negative", {"--scale", "-2"}, "not a whole number from 1 to 10"},
        {"scale empty", {"--scale="}, "not a whole number from 1 to 10"},
        {"record without its file", {"--record"}, "--record needs a file"},
        {"watch with an empty name", {"--watch", ""}, "--watch needs a file"},
        {"a watched race recorded",
         {"--watch", "a.txt", "--record", "b.txt"},
         "--record and --watch cannot be given together"},
    };
    for (const Case& c : cases) {
        const CommandLine line = Parse(c.args);
        // Searching for the piece leaves the words around it free. A mistake that goes unnoticed
        // leaves the error empty, the search finds nothing, and the case fails.
        EXPECT_NE(line.error.find(c.said), std::string::npos) << c.name << ": " << line.error;
    }
}

TEST(Settings, ReadTolerantly) {
    struct Case {
        const char* name;
        std::string text;
        // Rows that stop after the keys get the type's own defaults for the two lap settings, so
        // these must equal what ParseSettings starts from.
        Settings expected;
        // The whole text of the problems, one line for each, in the order they are found.
        const char* problems;
    };
    // A bad line changes nothing and reading goes on, so a good line before it still holds. Keys
    // are checked for sharing after the last line: "steer_left = D" alone clashes with the default
    // of steer_right, yet is right once "steer_right = A" follows. A clash that remains puts back
    // the default keys of all actions but leaves scale = 2 alone. The texts with a NUL inside give
    // their length, 25 and 5, because a string made from the bare literal would end at the NUL.
    const Case cases[] = {
        {"empty", "", kDefaultSettings, ""},
        {"all four",
         "fullscreen = 1\nscale = 3\nvolume = 70\nmute = 1\n",
         {true, 3, {70, true}, kDefaultDrivingKeys},
         ""},
        {"spacing, comments, CRLF, no last newline",
         "# mine\r\n  scale=2 \r\n; old\r\n\r\nvolume\t=\t40",
         {false, 2, {40, false}, kDefaultDrivingKeys},
         ""},
        {"words for yes and no", "fullscreen = yes\nmute = false\n", {true, 0, {100, false}, kDefaultDrivingKeys}, ""},
        {"the later line counts", "scale = 2\nscale = 4\n", {false, 4, {100, false}, kDefaultDrivingKeys}, ""},
        {"out of range", "scale = 11\nvolume = 110\nvolume = 55\n", kDefaultSettings,
         "line 1: scale must be 0 (fit the desktop) to 10\nline 2: volume must be 0 to 100 in steps of 10\n"
         "line 3: volume must be 0 to 100 in steps of 10\n"},
        {"malformed lines among good ones",
         "scale = 2\ngarbage\nmute = maybe\n= 3\nvolume = 30\n",
         {false, 2, {30, false}, kDefaultDrivingKeys},
         "line 2: not a \"key = value\" line\nline 3: mute must be 0 or 1\nline 4: unknown setting ''\n"},
        {"unknown key", "colour = red\n", kDefaultSettings, "line 1: unknown setting 'colour'\n"},
        {"negative and huge numbers", "scale = -1\nvolume = 99999999999999\n", kDefaultSettings,
         "line 1: scale must be 0 (fit the desktop) to 10\nline 2: volume must be 0 to 100 in steps of 10\n"},
        {"keys shown escaped, each one", std::string("a\x1b[2Jb = 1\nc\0d = 1\n\xff = 1\n", 25), kDefaultSettings,
         "line 1: unknown setting 'a\\x1b[2Jb'\nline 2: unknown setting 'c\\x00d'\nline 3: unknown setting '\\xff'\n"},
        {"binary, a NUL inside", std::string("\x01\xff\x00zz", 5), kDefaultSettings,
         "line 1: not a \"key = value\" line\n"},
        {"keys, by any case, apart by spaces or commas",
         "steer_left = j, LEFT\naccelerate=space\n",
         {false, 0, kStartSoundLevel, {{{kKeyJ, kLeftArrow}, {kRightArrow, kKeyD}, {kSpaceBar}}}},
         ""},
        {"two actions swap their keys",
         "steer_left = D\nsteer_right = A\n",
         {false, 0, kStartSoundLevel, {{{kKeyD}, {kKeyA}, {kUpArrow, kSpaceBar, kKeyW}}}},
         ""},
        {"bad key lines, each left out",
         "steer_left = Left Nope\naccelerate = W w\nsteer_right = P\n"
         "accelerate = A B C Q E\nsteer_left = ,\n",
         kDefaultSettings,
         "line 1: unknown key 'Nope'\nline 2: key 'W' named twice\nline 3: key 'P' is one of the game's own keys\n"
         "line 4: at most 4 keys an action\nline 5: no key named\n"},
        {"the laps told or not",
         "lap_notes = 0\nlap_line = no\n",
         {false, 0, kStartSoundLevel, kDefaultDrivingKeys, false, false},
         ""},
        {"the laps' settings are yes or no",
         "lap_notes = 2\nlap_line = 0\n",
         {false, 0, kStartSoundLevel, kDefaultDrivingKeys, true, false},
         "line 1: lap_notes must be 0 or 1\n"},
        {"a key two actions share: every default stands",
         "scale = 2\nsteer_left = D J\n",
         {false, 2, kStartSoundLevel, kDefaultDrivingKeys},
         "key 'D' named for both steer_left and steer_right; the default keys stand\n"},
    };
    for (const Case& c : cases) {
        std::string problems;
        // The problems are fresh for each case, so the comparison below sees the messages of this
        // text alone.
        const Settings settings = ParseSettings(c.text, problems);
        EXPECT_TRUE(SameSettings(settings, c.expected)) << c.name;
        EXPECT_EQ(problems, c.problems) << c.name;
    }
}

// What the window says of the problems: the count of lines left out, each
// setting named once with the value it keeps (an earlier good line's or
// the default), at most four of them, the default keys; nothing else for
// lines that set nothing. Every line fits the overlay's small letters and
// uses letters it has.
TEST(Settings, TheWindowSaysWhatWasKeptInstead) {
    struct Case {
        const char* name;
        std::string text;
        // The lines expected in the window, top to bottom; an empty list means that nothing is
        // shown.
        std::vector<std::string> lines;
    };
    // With volumes 40, 55 and 110, two lines are left out but the volume is named once, with the
    // 40 that still holds. Six bad settings give four names and then "AND 2 MORE". The shared key
    // has no count line, because "steer_left = D J" is well formed by itself and it is the clash
    // with steer_right that undoes it.
    const Case cases[] = {
        {"no problem", "scale = 2\nvolume = 40\n", {}},
        {"a value out of range keeps the earlier good line's",
         "volume = 40\nvolume = 55\nvolume = 110\n",
         {"SETTINGS: 2 LINES LEFT OUT", "VOLUME STAYS 40%"}},
        {"yes or no, the scale that fits, the keys",
         "mute = maybe\nscale = 11\nsteer_left = Left Nope\nlap_line = 2\n",
         {"SETTINGS: 4 LINES LEFT OUT", "MUTE STAYS OFF", "SCALE STAYS FIT THE DESKTOP", "STEER LEFT STAYS LEFT A",
          "LAP LINE STAYS ON"}},
        {"lines that set nothing are only counted", "colour = red\ngarbage\n", {"SETTINGS: 2 LINES LEFT OUT"}},
        {"one line", "fullscreen = 2\n", {"SETTINGS: 1 LINE LEFT OUT", "FULLSCREEN STAYS OFF"}},
        {"more than four settings",
         "fullscreen = x\nscale = x\nvolume = x\nmute = x\nlap_notes = x\nlap_line = x\n",
         {"SETTINGS: 6 LINES LEFT OUT", "FULLSCREEN STAYS OFF", "SCALE STAYS FIT THE DESKTOP", "VOLUME STAYS 100%",
          "MUTE STAYS OFF", "AND 2 MORE STAY AS THEY WERE"}},
        {"a key two actions share", "steer_left = D J\n", {"A KEY FOR TWO ACTIONS: THE DEFAULT KEYS"}},
    };
    for (const Case& c : cases) {
        // ReadSettings is used here in place of ParseSettings, since the notice needs to know
        // which settings had bad lines and not just the finished messages.
        const std::vector<std::string> lines = SettingsNoticeLines(ReadSettings(c.text));
        EXPECT_EQ(lines, c.lines) << c.name;
        std::vector<const char*> text;
        text.reserve(lines.size());
        // These pointers lead into the strings of lines, which must stay unchanged until the box
        // has been placed.
        for (const std::string& line : lines) text.push_back(line.c_str());
        // With no lines there is no box to measure, so the case ends here.
        if (text.empty()) continue;
        const OverlayBox box =
            PlaceOverlayLines(text.data(), static_cast<int32_t>(text.size()), OverlayPlace::Centre, 1);
        EXPECT_LE(box.width, kFrameWidth) << c.name;
        for (const std::string& line : lines) {
            // The set holds the characters a notice may use; npos means that none lies outside it.
            // A lower-case letter, or a key name copied unchanged from the file, would fail.
            EXPECT_EQ(line.find_first_not_of(" %-.:0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"), std::string::npos) << line;
        }
    }
    // The notice for settings that could not be read has no text to parse, so its lines are
    // measured here one by one, by the same frame width.
    for (const std::string& line : UnreadSettingsNoticeLines()) EXPECT_LE(TextWidth(line.c_str()), kFrameWidth);
}

TEST(Settings, WrittenTextReadsBackTheSame) {
    // Apart from the last value, each one differs from its default, so a setting lost in writing
    // or reading would come back as the default and show. The keys cover one, two and four to an
    // action, four being the most allowed, and no key serves two actions, which would bring the
    // defaults back.
    const Settings settings{true,  5,   {30, true}, {{{kKeyJ}, {kKeyL, kRightArrow}, {kKeyI, kSpaceBar, kKeyW, kKeyA}}},
                            false, true};
    std::string problems;
    EXPECT_TRUE(SameSettings(ParseSettings(FormatSettings(settings), problems), settings));
    EXPECT_EQ(problems, "");
}

TEST(Settings, UpdatedInPlace) {
    const Settings muted{false, 2, {50, true}, kDefaultDrivingKeys};
    struct Case {
        const char* name;
        std::string text;
        Settings settings;
        std::string expected;
    };
    // Just the settings that differ from what the text says are written. "scale = 2" alone gets
    // volume and mute added but no fullscreen, which is off already; an empty text gets the full
    // set. With mute on three lines, the second is rewritten: changing the first would have no
    // effect, as the second is read after it, and "maybe" counts for nothing. For the same reason
    // "scale = 11" stays and "scale = 3" is added below it. Indent and line ending survive the
    // rewriting.
    const Case cases[] = {
        {"a new file has all four", "", muted, FormatSettings(muted)},
        {"nothing changed, nothing touched", "# mine\n scale=2\nvolume = 50\nmute=1\n", muted,
         "# mine\n scale=2\nvolume = 50\nmute=1\n"},
        {"only the changed line, the rest in its place",
         "# mine\nscale = 2\n  mute=0 \r\n; note\nfuture = 7\nvolume = 50\n", muted,
         "# mine\nscale = 2\n  mute = 1 \r\n; note\nfuture = 7\nvolume = 50\n"},
        {"the line that counts is the last one read", "mute = 0\nmute = 0\nmute = maybe\nscale = 2\nvolume = 50\n",
         muted, "mute = 0\nmute = 1\nmute = maybe\nscale = 2\nvolume = 50\n"},
        {"missing ones are added, even after no last newline", "# only this\nscale = 2", muted,
         "# only this\nscale = 2\nvolume = 50\nmute = 1\n"},
        {"a key line rewritten with the names as the game writes them",
         "steer_left = j\nvolume = 50\nmute = 1\n",
         {false, 0, {50, true}, {{{kKeyA, kLeftArrow}, {kRightArrow, kKeyD}, {kUpArrow, kSpaceBar, kKeyW}}}},
         "steer_left = A Left\nvolume = 50\nmute = 1\n"},
        {"a NUL and a bad line stay",
         std::string("\x01\xff\x00zz\n", 6) + "scale = 11\n",
         {false, 3, kStartSoundLevel, kDefaultDrivingKeys},
         std::string("\x01\xff\x00zz\n", 6) + "scale = 11\nscale = 3\n"},
    };
    for (const Case& c : cases) {
        std::string read;
        // The second argument is the state the changes are measured from, here what the text
        // itself reads as. Its problems are ignored, since some of the texts hold bad lines on
        // purpose.
        const std::string updated = UpdatedSettingsText(c.text, ParseSettings(c.text, read), c.settings);
        EXPECT_EQ(updated, c.expected) << c.name;
        std::string problems;
        // The kept bad lines and the order of the lines must not stop the new text from reading as
        // the wanted settings.
        EXPECT_TRUE(SameSettings(ParseSettings(updated, problems), c.settings)) << c.name;
    }
}

// Two games at once: each puts in only what it changed, on the file as the
// other left it, so that both changes stay.
TEST(Settings, OnlyTheChangesOfThisGameOnTheFileAsItIs) {
    // What both games read at their start. Each then changes one setting in its own copy.
    const Settings started{false, 2, {80, false}, kDefaultDrivingKeys};
    Settings softer = started;
    softer.level.volume = 70;
    Settings muted = started;
    muted.level.muted = true;
    const std::string first = UpdatedSettingsText(FormatSettings(started), started, softer);
    // The second game still has volume 80 while the file now says 70. Measured from started, its
    // volume has not changed, so the 70 stays and just the mute is written. Measured from the
    // file, the 80 would count as a change and undo the first game's.
    const std::string both = UpdatedSettingsText(first, started, muted);
    std::string problems;
    const Settings kept = ParseSettings(both, problems);
    EXPECT_EQ(kept.level.volume, 70);
    EXPECT_TRUE(kept.level.muted);
    EXPECT_EQ(problems, "");
    // What the other game changed stays when this one changes nothing more.
    EXPECT_EQ(UpdatedSettingsText(both, muted, muted), both);
}

TEST(SettingsFile, TooLargeIsNotRead) {
    const TempFolder temp;
    const std::string path = temp.Path("settings.ini");
    std::string problem;
    // These 102400 bytes are one long comment, which the parser would accept without a problem, so
    // the size alone can be the reason for the refusal. Writing has no such limit, or this line
    // would fail.
    ASSERT_TRUE(WriteKeptFile(path, std::string(100 * 1024, '#'), problem));
    std::string text;
    EXPECT_FALSE(ReadSettingsFile(path, text, problem));
    EXPECT_EQ(problem, "too large for a settings file");
}

}  // namespace
