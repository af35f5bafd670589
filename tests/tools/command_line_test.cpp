// The runner's script and command-line readers, in-process: what well-formed
// input turns into. (Bad use is shown through the program, in
// runner_process_test.cpp.)
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "host/recording/script_reader.h"
#include "tests/support/temp_folder.h"
#include "tools/replay/command_line.h"

namespace {

// Seven lines go in and four passes come out: the comment, the empty line and the blank one give
// none. The rest show that spaces may lead or repeat, that keys come in either order (LRA, AL),
// that a carriage return before the newline is dropped, and that a time may be 0 or the largest
// 32-bit value.
TEST(Script, LinesBecomePasses) {
    std::istringstream in(
        "# a comment line\n"
        "\n"
        "   \t \n"
        "33 -\n"
        "  0   LRA   tap  # trailing comment\n"
        "40 AL\r\n"
        "4294967295 R tap\n");
    std::vector<HeadlessPass> script;
    std::string error;
    ASSERT_TRUE(ParseScript(in, "s", script, error)) << error;
    ASSERT_EQ(script.size(), 4u);
    EXPECT_EQ(script[0].dt, 33u);
    EXPECT_FALSE(script[0].steerLeft || script[0].steerRight || script[0].accelerate || script[0].tap);
    EXPECT_EQ(script[1].dt, 0u);
    EXPECT_TRUE(script[1].steerLeft && script[1].steerRight && script[1].accelerate && script[1].tap);
    EXPECT_EQ(script[2].dt, 40u);
    EXPECT_TRUE(script[2].steerLeft && script[2].accelerate);
    EXPECT_FALSE(script[2].steerRight || script[2].tap);
    EXPECT_EQ(script[3].dt, 4294967295u);
    EXPECT_TRUE(script[3].steerRight && script[3].tap);
}

TEST(Script, ErrorNamesFileAndLine) {
    std::istringstream in("33 -\n# two\n33 - tap\n33 Q\n33 -\n");
    std::vector<HeadlessPass> script;
    std::string error;
    EXPECT_FALSE(ParseScript(in, "dir/run.txt", script, error));
    EXPECT_EQ(error.rfind("dir/run.txt:4: ", 0), 0u) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos);
}

std::string Quoted(const std::string& inner) {
    std::string quoted = "'";
    quoted += inner;
    quoted += '\'';
    return quoted;
}

// A word from the script is shown cut after 40 bytes with "...", its
// control bytes (NUL among them) and bytes that are not UTF-8 as \xNN, so
// that the message stays one short line.
TEST(Script, ErrorShowsLongAndControlWordsShortened) {
    struct Case {
        const char* name;
        std::string line;
        std::string shown;  // the word as the message ends with it
    };
    const std::string forty(40, '7');
    // Forty bytes of 0x01 become 160 characters when shown: the cut counts the script's bytes, not
    // the characters of the message.
    std::string fortyEscapes;
    for (int i = 0; i < 40; ++i) fortyEscapes += "\\x01";
    // The NUL case passes its length of 10, as a plain literal would end at the NUL and leave the
    // valid line "33 L". In the UTF-8 case, 0xc3 before "(" lacks its second byte and ed a0 80
    // encodes a surrogate, so both are escaped, while the three-byte and two-byte characters stay.
    // In the last case 39 letters and a two-byte character make 41 bytes, so the cut falls back to
    // 39.
    const Case cases[] = {
        {"forty-one digits are cut", forty + "9 -", Quoted(forty + "...")},
        {"long keys are cut", "33 " + std::string(5000, 'K'), Quoted(std::string(40, 'K') + "...")},
        {"exactly forty stay", "33 " + std::string(40, 'K'), Quoted(std::string(40, 'K'))},
        {"NUL and controls escaped", std::string("33 L\0\x01\x1b[2J", 10), Quoted("L\\x00\\x01\\x1b[2J")},
        {"DEL escaped", "33 A\x7f", Quoted("A\\x7f")},
        {"bytes that are not UTF-8 escaped, characters kept", "33 A\xff\xc3(\xe2\x82\xac\xed\xa0\x80\xc3\xa9",
         Quoted("A\\xff\\xc3(\xe2\x82\xac\\xed\\xa0\\x80\xc3\xa9")},
        {"escapes count as one byte", "33 " + std::string(45, '\x01'), Quoted(fortyEscapes + "...")},
        {"a character is not split", "33 " + std::string(39, 'K') + "\xc3\xa9xyz",
         Quoted(std::string(39, 'K') + "...")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::istringstream in(c.line + "\n");
        std::vector<HeadlessPass> script;
        std::string error;
        ASSERT_FALSE(ParseScript(in, "s", script, error));
        // Without this the subtraction below could wrap below zero and substr would throw.
        ASSERT_GE(error.size(), c.shown.size());
        EXPECT_EQ(error.substr(error.size() - c.shown.size()), c.shown) << error;
        // The longest word shown takes 165 bytes (160 of escapes, three dots, two quotes), which
        // leaves at most 74 for the rest of the message.
        EXPECT_LT(error.size(), 240u) << error;
    }
}

TEST(CommandLine, OptionsFillTheReplayOptions) {
    const TempFolder folder;
    // The file has to exist, as parsing the command line also reads the script into the options.
    // The stream is a temporary, so it is closed, and the text written, before the parser opens
    // the path.
    const std::string path = folder.Path("script.txt");
    { std::ofstream(path) << "33 - tap\n"; }
    // The script's path stands between options to show that its place is free. --without and
    // --fail are each given twice and must add up in the order given, not replace each other; the
    // resource types are typed in small letters and come out in capitals.
    const char* argv[] = {"kelvarin-replay", "--tick0", "4294967295",     path.c_str(), "--without", "pic:102",
                          "--without",       "mod:200", "--fail",         "loadsong",   "--fail",    "gxbegindraw",
                          "--frames-dir",    "out",     "--frames-every", "5",          "--trace",   "t.jsonl",
                          "--audio-out",     "song.wav"};
    ReplayCommand command;
    std::string error;
    ASSERT_TRUE(ParseReplayCommandLine(static_cast<int>(std::size(argv)), argv, command, error)) << error;
    EXPECT_EQ(command.scriptPath, path);
    EXPECT_EQ(command.tracePath, "t.jsonl");
    EXPECT_EQ(command.audioPath, "song.wav");
    const ReplayOptions& options = command.options;
    ASSERT_EQ(options.script.size(), 1u);
    EXPECT_TRUE(options.script[0].tap);
    EXPECT_EQ(options.tick0, 4294967295u);
    ASSERT_EQ(options.removedResources.size(), 2u);
    EXPECT_EQ(options.removedResources[0].type, "PIC");
    EXPECT_EQ(options.removedResources[0].id, 102);
    EXPECT_EQ(options.removedResources[1].type, "MOD");
    EXPECT_EQ(options.removedResources[1].id, 200);
    EXPECT_EQ(options.failingStages, (std::vector<std::string>{"loadsong", "gxbegindraw"}));
    EXPECT_EQ(options.framesDir, "out");
    EXPECT_EQ(options.framesEvery, 5);
    std::remove(path.c_str());
}

TEST(CommandLine, VideoOptionsFillTheVideoRequest) {
    const TempFolder folder;
    const std::string path = folder.Path("script.txt");
    { std::ofstream(path) << "33 - tap\n"; }
    const char* argv[] = {"kelvarin-replay", path.c_str(), "--video",    "clip.WebM", "--video-scale", "3",
                          "--from-frame",    "5",          "--to-frame", "9"};
    ReplayCommand command;
    std::string error;
    ASSERT_TRUE(ParseReplayCommandLine(static_cast<int>(std::size(argv)), argv, command, error)) << error;
    EXPECT_EQ(command.video.path, "clip.WebM");
    EXPECT_EQ(command.video.scale, 3);
    EXPECT_EQ(command.video.fromFrame, 5);
    EXPECT_EQ(command.video.toFrame, 9);
    std::remove(path.c_str());
}

TEST(CommandLine, VideoFormatIsTheExtensions) {
    struct Case {
        const char* path;
        const char* muxer;  // null: no format
    };
    // Only the ending of the last path component counts, in either case: "race.mp4.txt" ends in
    // txt, and the dot of "dir.mp4/race" belongs to the folder. A name that is nothing but an
    // extension, as in "dir/.mkv", has no format.
    const Case cases[] = {
        {"race.mp4", "mp4"},       {"dir/race.MKV", "matroska"}, {"race.webm", "webm"},
        {"race.mp4.txt", nullptr}, {"dir.mp4/race", nullptr},    {"dir/.mkv", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const VideoFormat* format = FindVideoFormat(c.path);
        if (c.muxer == nullptr) {
            EXPECT_EQ(format, nullptr);
            continue;
        }
        ASSERT_NE(format, nullptr);
        EXPECT_STREQ(format->muxer, c.muxer);
    }
}

TEST(CommandLine, ExportStandsAlone) {
    const char* alone[] = {"kelvarin-replay", "--export-resources", "dir"};
    ReplayCommand command;
    std::string error;
    ASSERT_TRUE(ParseReplayCommandLine(3, alone, command, error)) << error;
    EXPECT_EQ(command.exportDir, "dir");

    // The same command with a script added is refused. It is parsed into a fresh ReplayCommand, so
    // nothing from the first parse can affect the outcome.
    const char* mixed[] = {"kelvarin-replay", "--export-resources", "dir", "script.txt"};
    ReplayCommand other;
    EXPECT_FALSE(ParseReplayCommandLine(4, mixed, other, error));
}

}  // namespace
