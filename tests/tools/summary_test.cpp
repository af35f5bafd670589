// kelvarin-replay --summary: the race's result of the lap script, checked
// against the figures its own trace shows frame by frame; the trace is the
// same with and without it, and it takes standard output for itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/child_process.h"
#include "tests/support/process_run.h"
#include "tests/support/temp_folder.h"
#include "tests/support/trace.h"
#include "track/tables.h"

namespace {

class SummaryTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!kChildProcessesRun) GTEST_SKIP() << kNoChildProcesses;
    }

    ProcessRun Run(const std::string& arguments) {
        return RunShell("exec " + ShellQuoted(KELVARIN_REPLAY_PROGRAM) + " " + ShellQuoted(KELVARIN_FULL_LAP_SCRIPT) +
                            " " + arguments,
                        folder.Path());
    }

    std::string TracePath(const char* name) const { return folder.Path(name); }

    TempFolder folder;
};

// The summary's "key value" lines (the lap times under "lap N"); the card's
// lines, which start with '#', apart.
std::map<std::string, std::string> Figures(const std::string& summary, std::vector<std::string>& card) {
    std::map<std::string, std::string> figures;
    std::istringstream lines(summary);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.rfind("# ", 0) == 0) {
            card.push_back(line.substr(2));
            continue;
        }
        EXPECT_TRUE(card.empty()) << "a figure after the card: " << line;
        const size_t space = line.rfind(' ');
        figures[line.substr(0, space)] = line.substr(space + 1);
    }
    return figures;
}

// The race clock as a race record of the trace shows it, in milliseconds.
int64_t ShownClock(const TraceRecord& frame) {
    const int64_t seconds = frame.Int("track.minutes") * 60 + frame.Int("track.seconds");
    return seconds * 1000 + std::min<int64_t>(frame.Int("clock.msAccumulator"), 999);
}

TEST_F(SummaryTest, TheLapScriptsResultIsWhatItsTraceShows) {
    const ProcessRun run = Run("--summary --trace " + ShellQuoted(TracePath("trace.jsonl")));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const Trace trace = Trace::Parse(ReadText(TracePath("trace.jsonl")));
    const std::vector<const TraceRecord*> frames = trace.PassRecords("race");
    ASSERT_FALSE(frames.empty());

    // From the trace: the frame whose position first reaches a lap, the
    // places (cars ahead + 1) and the clock of the last frame.
    int64_t lapEndClock = -1;
    int64_t bestPlace = INT64_MAX;
    for (const TraceRecord* frame : frames) {
        if (lapEndClock < 0 && frame->Int("player.position") >= static_cast<int64_t>(LapLength)) {
            lapEndClock = ShownClock(*frame);
        }
        bestPlace = std::min(bestPlace, frame->Int("player.carsAhead") + 1);
        ASSERT_LT(frame->Int("player.position"), 2 * static_cast<int64_t>(LapLength));
    }
    ASSERT_GT(lapEndClock, 0) << "the script no longer completes a lap";
    const std::string lapTime = std::to_string(lapEndClock);

    std::vector<std::string> card;
    const std::map<std::string, std::string> figures = Figures(run.out, card);
    const std::map<std::string, std::string> expected = {
        {"race_ms", std::to_string(ShownClock(*frames.back()))},
        {"laps", "1"},
        {"lap 1", lapTime},
        {"best_lap", "1"},
        {"best_lap_ms", lapTime},
        {"best_position", std::to_string(bestPlace)},
        {"final_position", std::to_string(frames.back()->Int("player.carsAhead") + 1)},
    };
    EXPECT_EQ(figures, expected) << run.out;
    ASSERT_EQ(card.size(), 5u) << run.out;
    EXPECT_EQ(card[1], "LAPS      1");
}

TEST_F(SummaryTest, TheTraceIsTheSameWithIt) {
    ASSERT_EQ(Run("--trace " + ShellQuoted(TracePath("plain.jsonl"))).status, 0);
    const ProcessRun run = Run("--summary --trace " + ShellQuoted(TracePath("summed.jsonl")));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(ReadText(TracePath("summed.jsonl")), ReadText(TracePath("plain.jsonl")));
}

TEST_F(SummaryTest, StandardOutputIsItsAlone) {
    for (const char* other : {"--trace -", "--audio-out -"}) {
        const ProcessRun run = Run(std::string("--summary ") + other);
        EXPECT_EQ(run.status, 2) << other;
        EXPECT_EQ(run.out, "") << other;
        EXPECT_NE(run.err.find("--summary prints on standard output"), std::string::npos) << other << ": " << run.err;
    }
}

}  // namespace
