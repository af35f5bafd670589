// The title screen through the replay runner: its passes, the first tap, and
// the quit the host posts after the script's last line.
#include <gtest/gtest.h>

#include <map>

#include "core/game_globals.h"
#include "gfx/image.h"
#include "tests/support/test_script_run.h"

namespace {

TEST(Title, EachPassPresentsTheTitlePicture) {
    const ReplayRun run = RunTestScript("33 -\n33 -\n50 LRA\n");
    const std::vector<const TraceRecord*> title = run.trace.PassRecords("title");
    ASSERT_EQ(title.size(), 3u);
    for (size_t i = 0; i < title.size(); ++i) {
        EXPECT_EQ(title[i]->Int("pass"), static_cast<int64_t>(i + 1));
        // The same picture each time, and the display is no longer blank.
        EXPECT_EQ(title[i]->String("displayCrc32"), title[0]->String("displayCrc32"));
        EXPECT_FALSE(title[i]->Has("frame"));
    }
    EXPECT_NE(title[0]->String("displayCrc32"), "00000000");
}

TEST(Title, TapFreesTheTitlePictureAndStartsTheMusicAndTheRace) {
    std::map<int32_t, bool> titleHeld;
    std::map<int32_t, int32_t> titleWidth;
    ReplayOptions options;
    options.passEnded = [&](int32_t pass) {
        titleHeld[pass] = globals.titleImage != nullptr;
        if (globals.titleImage != nullptr) titleWidth[pass] = globals.titleImage->width;
    };
    const ReplayRun run = RunTestScript("33 -\n33 - tap\n33 -\n", options);

    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(titleHeld[1]);
    EXPECT_EQ(titleWidth[1], 320);
    EXPECT_FALSE(titleHeld[2]);
    EXPECT_FALSE(titleHeld[3]);

    // The tap's pass already runs the first race frame.
    ASSERT_NE(run.trace.Pass(1), nullptr);
    EXPECT_EQ(run.trace.Pass(1)->String("mode"), "title");
    const TraceRecord* first = run.trace.RaceFrame(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Int("pass"), 2);
    ASSERT_NE(run.trace.RaceFrame(2), nullptr);
    EXPECT_EQ(run.trace.RaceFrame(2)->Int("pass"), 3);

    // The music starts in the tap's drain.
    for (const char* call : {"FSOUND_Init", "FMUSIC_LoadSongEx", "FMUSIC_PlaySong"}) {
        const TraceRecord* event = run.trace.FirstEvent(call);
        ASSERT_NE(event, nullptr) << call << " missing from\n" << run.text;
        EXPECT_EQ(event->Int("pass"), 2) << call;
        EXPECT_EQ(event->Int("result"), 1) << call;
    }
}

TEST(Title, HostQuitsAfterTheLastLine) {
    for (const bool race : {false, true}) {
        SCOPED_TRACE(race ? "in the race" : "on the title");
        const ReplayRun run = RunTestScript(race ? "33 - tap\n33 -\n33 -\n" : "33 -\n33 -\n33 -\n");
        EXPECT_EQ(run.exitCode, 0);
        // The quit is the host's, not a call of the program's.
        EXPECT_TRUE(run.trace.Events("PostQuitMessage").empty());
        const TraceRecord& end = run.trace.End();
        EXPECT_EQ(end.Int("exit"), 0);
        EXPECT_EQ(end.Int("passes"), 4);
        EXPECT_EQ(end.Int("raceFrames"), race ? 3 : 0);
        EXPECT_EQ(run.trace.Pass(4), nullptr);
        // Shutdown runs in the pass that fetched the quit.
        for (const char* call : {"GXCloseDisplay", "GXCloseInput", "DestroyWindow"}) {
            const TraceRecord* event = run.trace.FirstEvent(call);
            ASSERT_NE(event, nullptr) << call;
            EXPECT_EQ(event->Int("pass"), 4) << call;
            EXPECT_EQ(event->Int("result"), 1) << call;
        }
        // Shutdown on the title releases the title picture as well.
        EXPECT_EQ(globals.titleImage, nullptr);
    }
}

TEST(Title, EmptyScriptEndsInTheFirstPass) {
    const ReplayRun run = RunTestScript("# nothing but a comment\n\n");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.trace.PassRecords("title").empty());
    EXPECT_EQ(run.trace.End().Int("passes"), 1);
}

}  // namespace
