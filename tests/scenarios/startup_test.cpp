// Start-up through the replay runner: each failing step shows its one error
// box, WinMain returns -1 and nothing after the failing step is attempted; a
// missing title picture is no failure.
#include <gtest/gtest.h>

#include "core/game_globals.h"
#include "port/key_assignment.h"
#include "tests/support/test_script_run.h"

namespace {

// Runs the program once for each start-up step that can fail, with a resource removed or one host
// call made to fail, and checks in the trace that the run ends at that step. Each row of the table
// becomes one parameterized test, which turns the row into replay options, runs a script and
// compares the events, the box and the end record with the row. Two plain tests follow: one pins
// the order of key assignment and display opening, the other a loss that start-up survives.
struct StartUpFailure {
    const char* name;
    const char* removedType;  // null: no resource removed
    int32_t removedId;
    const char* failingStage;  // null: no call fails
    const char* message;
    std::vector<std::string> events;  // the run's EventSummary
    bool windowCreated;
};

// The event lists show how far start-up got. The resource rows and the window row record nothing
// but the box, while the gfx row has GXOpenInput=1 first, because input is opened before the
// display.
const StartUpFailure kFailures[] = {
    {"environment",
     "PIC",
     102,
     nullptr,
     "An error has been encountered\nduring environment creation...",
     {"MessageBoxW"},
     false},
    {"racer", "PIC", 105, nullptr, "An error has been encountered\nduring racer creation...", {"MessageBoxW"}, false},
    {"rivals", "PIC", 117, nullptr, "An error has been encountered\nduring rivals creation...", {"MessageBoxW"}, false},
    {"game",
     nullptr,
     0,
     "createwindow",
     "An error has been encountered\nduring game creation...",
     {"MessageBoxW"},
     false},
    {"input",
     nullptr,
     0,
     "gxopeninput",
     "An error has been encountered\nduring game input...",
     {"GXOpenInput=0", "MessageBoxW"},
     true},
    {"gfx",
     nullptr,
     0,
     "gxopendisplay",
     "An error has been encountered\nduring game gfx...",
     {"GXOpenInput=1", "GXOpenDisplay=0", "MessageBoxW"},
     true},
};

// GoogleTest finds this by overload when it prints a parameter; without it a failure would show
// the struct's raw bytes.
void PrintTo(const StartUpFailure& failure, std::ostream* out) { *out << failure.name; }

class StartUpFailureTest : public ::testing::TestWithParam<StartUpFailure> {};

TEST_P(StartUpFailureTest, ShowsItsMessageAndStopsThere) {
    const StartUpFailure& failure = GetParam();
    ReplayOptions options;
    if (failure.removedType != nullptr) options.removedResources.push_back({failure.removedType, failure.removedId});
    if (failure.failingStage != nullptr) options.failingStages.push_back(failure.failingStage);
    // A script that would tap and race if start-up went on.
    const ReplayRun run = RunTestScript("33 - tap\n33 A\n", options);

    EXPECT_EQ(run.exitCode, -1);
    EXPECT_EQ(run.trace.EventSummary(), failure.events) << run.text;
    const TraceRecord* box = run.trace.FirstEvent("MessageBoxW");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->Int("pass"), 0);
    EXPECT_EQ(box->String("caption"), "Kelvarin Error...");
    EXPECT_EQ(box->String("text"), failure.message);
    // WinMain's window handle is still what start-up left in it.
    EXPECT_EQ(globals.window != nullptr, failure.windowCreated);
    EXPECT_TRUE(run.trace.PassRecords("title").empty());
    EXPECT_TRUE(run.trace.PassRecords("race").empty());
    const TraceRecord& end = run.trace.End();
    EXPECT_EQ(end.Int("exit"), -1);
    EXPECT_EQ(end.Int("passes"), 0);
    EXPECT_EQ(end.Int("raceFrames"), 0);
}

// The row's name becomes the end of the test's name, so names must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(EachStep, StartUpFailureTest, ::testing::ValuesIn(kFailures),
                         [](const ::testing::TestParamInfo<StartUpFailure>& info) { return info.param.name; });

TEST(StartUp, DisplayFailureComesAfterTheKeyAssignment) {
    ReplayOptions options;
    options.failingStages.push_back("gxopendisplay");
    const ReplayRun run = RunTestScript("", options);
    ASSERT_EQ(run.exitCode, -1);
    // GXOpenDisplay fails in this run, so finding the codes here shows that they were assigned
    // before that call.
    EXPECT_EQ(globals.keySteerLeft, kLandscapeLeftKey);
    EXPECT_EQ(globals.keySteerRight, kLandscapeRightKey);
    EXPECT_EQ(globals.keyAccelerate, 0x5B);
}

TEST(StartUp, MissingTitlePictureStillStarts) {
    ReplayOptions options;
    options.removedResources.push_back({"PIC", 201});
    const ReplayRun run = RunTestScript("33 -\n33 -\n33 - tap\n33 -\n", options);

    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.trace.Events("MessageBoxW").empty());
    EXPECT_EQ(run.trace.PassRecords("title").size(), 2u);
    EXPECT_EQ(run.trace.PassRecords("race").size(), 2u);
    // Two title passes, two race passes, and a fifth that only fetches the quit posted after the
    // script's four lines and so leaves no pass record.
    EXPECT_EQ(run.trace.End().Int("passes"), 5);
}

}  // namespace
