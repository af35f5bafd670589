// What a windowed host lets the game observe, held to what a replay script
// can say and written as a recording; the recording read back, and refused
// when it is cut, edited, newer or made with other resources.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "host/recording/game_passes.h"
#include "host/recording/recorded_run.h"
#include "host/recording/script_reader.h"
#include "port/resources.h"
#include "tests/support/test_script_run.h"

namespace {

RecordingHeader Header() {
    RecordingHeader header;
    header.format = kRecordingFormat;
    header.program = "kelvarin 1.0.0";
    header.host = "desktop";
    header.date = UtcDateText(1'700'000'000);
    header.resources = ResourceSetCrc(EmbeddedResources());
    return header;
}

// Feeds a live run its observations, written as words: `|` a look at the
// message queue, `t` a tap, `q` the host's quit, `sN` a sleep ending with
// the host's clock at N, `L` `R` `A` a key asked and held, `l` `r` `a` one
// asked and not held.
void Observe(GamePasses& passes, const std::string& observations) {
    std::istringstream words(observations);
    std::string word;
    while (words >> word) {
        const char c = word[0];
        if (c == '|') passes.Look();
        if (c == 't') passes.Tap();
        if (c == 'q') passes.Quit();
        if (c == 's') passes.Slept(static_cast<uint32_t>(std::stoul(word.substr(1))));
        if (c == 'L' || c == 'l') passes.KeyDown(ScriptKey::SteerLeft, c == 'L');
        if (c == 'R' || c == 'r') passes.KeyDown(ScriptKey::SteerRight, c == 'R');
        if (c == 'A' || c == 'a') passes.KeyDown(ScriptKey::Accelerate, c == 'A');
    }
}

// The recording's pass lines, without its header and end.
std::string PassLines(const std::string& recording) {
    std::istringstream in(recording);
    std::string line;
    std::string lines;
    while (std::getline(in, line)) {
        if (!line.empty() && line[0] != '#') lines += line + '\n';
    }
    return lines;
}

TEST(Recording, ObservationsBecomeTheScriptLinesThatGiveThemBack) {
    struct Case {
        const char* what;
        uint32_t clockAtStart;
        const char* observations;
        const char* lines;
    };
    const Case cases[] = {
        {"a title, the race and the tap that ends it", 100,
         "| s130 | s163 | t s196 a r l | s229 A r l | s270 A L r | t", "30 -\n33 -\n33 - tap\n33 A\n41 LA\n0 - tap\n"},
        {"a second tap in a pass waits for the next", 0, "| t t s50 | s83 |", "50 - tap\n33 - tap\n"},
        {"the host's quit in the pass of a tap waits for the next", 0, "| t q s40 | s73", "40 - tap\n33 -\n"},
        {"the first answer of a key stands for its pass", 0, "| s33 A a l L", "33 A\n"},
        {"a look in the same pass begins none", 0, "| | t | s33 | |", "33 - tap\n"},
        {"the host's clock wraps", 4'294'967'290u, "| s4294967295 | s10", "5 -\n11 -\n"},
        {"a pass the host's quit ends in its drain leaves no line", 0, "| s33 | q", "33 -\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GamePasses passes;
        passes.StartLive(Header(), c.clockAtStart);
        Observe(passes, c.observations);
        const std::string recording = passes.Recording();
        EXPECT_EQ(PassLines(recording), c.lines);
        // What the game saw is what the script gives back.
        std::istringstream in(recording);
        std::vector<ScriptPass> script;
        RecordingHeader header;
        std::string error;
        ASSERT_TRUE(ReadScript(in, "r", script, header, error)) << error;
        EXPECT_EQ(header.program, "kelvarin 1.0.0");
        EXPECT_EQ(header.date, "2023-11-14T22:13:20Z");
    }
}

TEST(Recording, WhatWaitsComesWithTheNextPass) {
    GamePasses passes;
    passes.StartLive(Header(), 0);
    EXPECT_EQ(passes.Look().endedPass, 0);
    EXPECT_TRUE(passes.Tap());
    EXPECT_FALSE(passes.Tap());
    EXPECT_FALSE(passes.Quit());
    passes.Slept(33);
    EXPECT_EQ(passes.Ticks(), 33u);
    PassStart start = passes.Look();
    EXPECT_EQ(start.endedPass, 1);
    EXPECT_TRUE(start.tap);
    EXPECT_FALSE(start.quit);
    passes.Slept(66);
    start = passes.Look();
    EXPECT_FALSE(start.tap);
    EXPECT_TRUE(start.quit);
    EXPECT_EQ(passes.Pass(), 3);
    EXPECT_TRUE(passes.Quit());  // no tap in this pass: at once
}

TEST(Recording, WatchingGivesTheGameTheScriptsPasses) {
    const std::vector<ScriptPass> script = ParseTestScript("40 - tap\n33 LA\n");
    GamePasses passes;
    passes.StartScript(script);
    EXPECT_TRUE(passes.Look().tap);
    EXPECT_FALSE(passes.Tap());  // the player's taps do not reach the game
    EXPECT_EQ(passes.SleepFor(33), 40u);
    passes.Slept(12345);
    EXPECT_EQ(passes.Ticks(), 40u);
    EXPECT_FALSE(passes.Look().tap);
    passes.Slept(0);
    EXPECT_EQ(passes.Ticks(), 73u);
    EXPECT_TRUE(passes.KeyDown(ScriptKey::SteerLeft, false));
    EXPECT_FALSE(passes.KeyDown(ScriptKey::SteerRight, true));
    EXPECT_TRUE(passes.KeyDown(ScriptKey::Accelerate, false));
    EXPECT_TRUE(passes.Look().quit);  // the script is over
    EXPECT_TRUE(passes.Quit());
}

// However long a watched pass's DT in the race, the host waits at most a
// second for it; the game still sees the whole DT.
TEST(Recording, AWatchedPassWaitsAtMostASecond) {
    GamePasses recorded;
    recorded.StartLive(Header(), 0);
    Observe(recorded, "| t s33 | s4294967328 | t");
    std::string error;
    ASSERT_TRUE(StartWatchedRun(recorded.Recording(), "race.txt", error)) << error;
    RunPasses().Look();
    EXPECT_EQ(PassSleepMicroseconds(33), 33'000u);
    RunPasses().Slept(0);
    RunPasses().Look();
    EXPECT_EQ(PassSleepMicroseconds(33), 1'000'000u);
    EXPECT_EQ(RunPasses().Slept(0), UINT32_MAX);
}

// Watching a recording that raced again (its first pass holds the run
// before and its result card, 30 s) after 40 passes of the title: the passes
// before the title's last second run at once, unshown, and the game sees
// their DTs; a live run shows every pass.
TEST(Recording, WatchingRunsTheTimeBeforeTheRaceAtOnce) {
    GamePasses recorded;
    recorded.StartLive(Header(), 0);
    uint32_t clock = 30'000;
    std::string observations = "| s30000";
    for (int32_t i = 0; i < 40; ++i) observations += " | s" + std::to_string(clock += 33);
    observations += " | t s" + std::to_string(clock += 33);
    observations += " | A s" + std::to_string(clock += 40) + " | t";
    Observe(recorded, observations);
    std::string error;
    ASSERT_TRUE(StartWatchedRun(recorded.Recording(), "race.txt", error)) << error;
    std::vector<int32_t> shown;
    std::vector<uint64_t> waits;
    for (int32_t pass = 1; pass <= 43; ++pass) {
        RunPasses().Look();
        if (PassShown()) shown.push_back(pass);
        waits.push_back(PassSleepMicroseconds(33));
        RunPasses().Slept(0);
    }
    EXPECT_EQ(shown.front(), 12);
    EXPECT_EQ(shown.size(), 32u);  // 30 passes of the title, the race's 2
    EXPECT_EQ(waits, [] {
        std::vector<uint64_t> expected(11, 0);
        expected.resize(42, 33'000);
        expected.push_back(40'000);
        return expected;
    }());
    EXPECT_EQ(RunPasses().Ticks(), clock);

    StartLiveRun("kelvarin 1.0.0", "desktop", 0);
    EXPECT_TRUE(PassShown());  // start-up
    RunPasses().Look();
    EXPECT_TRUE(PassShown());
    EXPECT_EQ(PassSleepMicroseconds(33), 33'000u);
}

// The replay tool plays the recording of a live run to the same passes and
// race frames.
TEST(Recording, TheReplayToolPlaysARecording) {
    GamePasses passes;
    passes.StartLive(Header(), 0);
    Observe(passes, "| s31 | s64 | t s97 a r l | s130 A r l | s164 A L r | s197 A r R | t");
    const ReplayRun run = RunTestScript(passes.Recording());
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.trace.End().Int("passes"), 7);
    EXPECT_EQ(run.trace.End().Int("raceFrames"), 4);
    EXPECT_EQ(run.trace.RaceFrame(4)->Int("clock.lastTick"), 197);
}

// Why the reader refuses the text, or nothing.
std::string ReadError(const std::string& text) {
    std::istringstream in(text);
    std::vector<ScriptPass> script;
    RecordingHeader header;
    std::string error;
    if (ReadScript(in, "race.txt", script, header, error)) {
        SameResources(header, ResourceSetCrc(EmbeddedResources()), "race.txt", error);
    }
    return error;
}

std::string Hex(uint32_t value) {
    char text[9];
    std::snprintf(text, sizeof text, "%08x", value);
    return text;
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    text.replace(text.find(from), from.size(), to);
    return text;
}

TEST(Recording, ABadRecordingSaysWhereAndWhatIsWrong) {
    GamePasses passes;
    passes.StartLive(Header(), 0);
    Observe(passes, "| s33 | t s66 A | s99 a | t");
    const std::string good = passes.Recording();
    ASSERT_EQ(ReadError(good), "");
    const std::string cut = good.substr(0, good.find("0 - tap"));
    const std::string ours = Hex(ResourceSetCrc(EmbeddedResources()));
    const std::string other = Hex(ResourceSetCrc(EmbeddedResources()) ^ 1u);
    struct Case {
        std::string text;
        std::string error;
    };
    const Case cases[] = {
        {cut, "race.txt:9: the recording is cut short: it has no end line"},
        {Replaced(good, "33 A tap\n", "33 L tap\n"),
         "race.txt:11: the passes do not match the end line's checksum: the recording was edited (without its "
         "first line it is a plain script)"},
        {Replaced(good, "33 A tap\n", ""),
         "race.txt:10: the end line counts 4 passes but the recording has 3: it was "
         "cut or edited"},
        {Replaced(good, "# kelvarin-recording 1", "# kelvarin-recording 2"),
         "race.txt:1: a recording in format 2, newer than the format 1 this program reads: it needs a newer "
         "kelvarin"},
        {Replaced(good, "# kelvarin-recording 1", "# kelvarin-recording one"),
         "race.txt:1: the recording's format must be a whole number from 1, not '# kelvarin-recording one'"},
        {good + "33 -\n", "race.txt:12: a pass after the recording's end line"},
        {Replaced(good, " crc32 ", " crc "), "race.txt:11: the end line must be '# end N passes crc32 XXXXXXXX'"},
        {Replaced(good, ours, other),
         "race.txt:5: recorded with other pictures and music (" + other + "; these are " + ours + ")"},
        {"\x89PNG\r\n\x1a\n", "race.txt:1: DT must be whole milliseconds (0 to 4294967295), not '\\x89PNG'"},
        {Replaced(good, "# resources " + ours + "\n", ""),
         "race.txt: the recording does not say which pictures and music it ran with (no '# resources' line), so "
         "its frames cannot be known to be the same"},
        // A byte-order mark is taken away only at the very start.
        {"33 -\n\xEF\xBB\xBF"
         "33 -\n",
         "race.txt:2: DT must be whole milliseconds (0 to 4294967295), not '\xEF\xBB\xBF"
         "33'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ReadError(c.text), c.error);
    }
}

// A recording that passed through another system: a byte-order mark, CR LF
// line ends, or both, and another version of the program in its header.
TEST(Recording, ARecordingThatTravelledReadsAsItWasWritten) {
    GamePasses passes;
    passes.StartLive(Header(), 0);
    Observe(passes, "| s33 | t s66 A | s99 a | t");
    const std::string good = passes.Recording();
    std::string crlf;
    for (const char c : good) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    const std::string texts[] = {
        "\xEF\xBB\xBF" + good,
        crlf,
        "\xEF\xBB\xBF" + crlf,
        Replaced(good, "# program kelvarin 1.0.0", "# program kelvarin 9.9.9"),
    };
    std::vector<ScriptPass> expected;
    RecordingHeader header;
    std::string error;
    std::istringstream goodIn(good);
    ASSERT_TRUE(ReadScript(goodIn, "race.txt", expected, header, error)) << error;
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        std::istringstream in(text);
        std::vector<ScriptPass> script;
        RecordingHeader read;
        ASSERT_TRUE(ReadScript(in, "race.txt", script, read, error)) << error;
        ASSERT_EQ(script.size(), expected.size());
        for (size_t i = 0; i < script.size(); ++i) {
            EXPECT_EQ(script[i].dt, expected[i].dt);
            EXPECT_EQ(script[i].tap, expected[i].tap);
            EXPECT_EQ(script[i].accelerate, expected[i].accelerate);
        }
        EXPECT_EQ(read.format, 1);
        EXPECT_EQ(read.resources, header.resources);
        EXPECT_EQ(read.host, header.host);
    }
}

}  // namespace
