// The race through the replay runner: frames and passes, the virtual tick
// count the race clock reads, the tap that ends the program, and frames that
// cannot be drawn.
#include <gtest/gtest.h>

#include <zlib.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/game_globals.h"
#include "host/common/display_memory.h"
#include "host/common/frame_layout.h"
#include "host/headless/headless_host.h"
#include "tests/support/native_pixel.h"
#include "tests/support/test_script_run.h"
#include "track/track.h"

namespace {

std::string Crc32Hex(const std::vector<uint8_t>& bytes) {
    char hex[9];
    std::snprintf(hex, sizeof hex, "%08lx", crc32(crc32(0L, Z_NULL, 0), bytes.data(), static_cast<uInt>(bytes.size())));
    return hex;
}

TEST(Race, TapEndsTheProgramInItsOwnPass) {
    const ReplayRun run = RunTestScript("33 - tap\n33 A\n33 A\n33 A tap\n33 A\n33 A\n");

    EXPECT_EQ(run.exitCode, 0);
    const std::vector<const TraceRecord*> race = run.trace.PassRecords("race");
    ASSERT_EQ(race.size(), 3u);
    for (size_t i = 0; i < race.size(); ++i) {
        EXPECT_EQ(race[i]->Int("frame"), static_cast<int64_t>(i + 1));
        EXPECT_EQ(race[i]->Int("pass"), static_cast<int64_t>(i + 1));
    }
    // The tap of pass 4 posts the quit; the same drain fetches it, so pass 4
    // draws no frame and shutdown follows at once.
    EXPECT_EQ(run.trace.Pass(4), nullptr);
    const std::vector<const TraceRecord*> quits = run.trace.Events("PostQuitMessage");
    ASSERT_EQ(quits.size(), 1u);
    EXPECT_EQ(quits[0]->Int("pass"), 4);
    const TraceRecord& end = run.trace.End();
    EXPECT_EQ(end.Int("exit"), 0);
    EXPECT_EQ(end.Int("passes"), 4);
    EXPECT_EQ(end.Int("raceFrames"), 3);
}

TEST(Race, ClockReadsTheVirtualTickCount) {
    // The tick count starts just below the wrap; the tap's pass is the first
    // race frame and samples the tick count after its own sleep.
    ReplayOptions options;
    options.tick0 = 0xFFFFFFF0u;
    const ReplayRun run = RunTestScript("7 -\n100 - tap\n40 -\n0 -\n25 -\n", options);
    ASSERT_EQ(run.trace.PassRecords("race").size(), 4u);
    EXPECT_EQ(run.trace.RaceFrame(1)->Int("clock.lastTick"), 91);  // 0xFFFFFFF0 + 107, wrapped
    EXPECT_EQ(run.trace.RaceFrame(1)->Int("clock.msAccumulator"), 0);
    EXPECT_EQ(run.trace.RaceFrame(2)->Int("clock.lastTick"), 131);
    EXPECT_EQ(run.trace.RaceFrame(2)->Int("clock.msAccumulator"), 40);
    // A pass of 0 ms leaves the tick count where it was.
    EXPECT_EQ(run.trace.RaceFrame(3)->Int("clock.msAccumulator"), 40);
    EXPECT_EQ(run.trace.RaceFrame(4)->Int("clock.msAccumulator"), 65);
}

TEST(Race, RecordsCarryTheGameRecords) {
    const ReplayRun run = RunTestScript("33 - tap\n33 A\n33 A\n");
    const TraceRecord* frame = run.trace.RaceFrame(3);
    ASSERT_NE(frame, nullptr);
    for (const char* key : {"player.position", "player.lateral", "player.speed", "player.slide", "player.bounce",
                            "player.carsAhead", "track.curveIndex", "track.curveTotal", "track.seconds",
                            "track.minutes", "track.firstScenery", "clock.lastTick", "clock.msAccumulator"}) {
        EXPECT_TRUE(frame->Has(key)) << key;
        frame->Int(key);
    }
    frame->Number("track.panoramaScroll");
    frame->Ints("track.aheadList");
    frame->Ints("track.passingList");
    frame->Ints("rivals.aheadList");
    frame->Ints("rivals.alongsideList");
    const std::vector<std::vector<int64_t>> rivals = frame->IntRows("rivals.records");
    ASSERT_EQ(rivals.size(), 32u);
    for (const std::vector<int64_t>& rival : rivals) EXPECT_EQ(rival.size(), 3u);
    EXPECT_EQ(frame->String("frameCrc32").size(), 8u);
    EXPECT_EQ(frame->String("displayCrc32").size(), 8u);
}

// Each frame carries only the rows drawn on it to the display, which still
// shows the last one: after every pass the display must hold the whole
// BackBuffer turned, over a race that weaves through the field, with the
// panorama both standing still and scrolling.
TEST(Race, DisplayHoldsTheFrameTurnedOntoThePortraitScreen) {
    std::string script = "33 -\n33 - tap\n";
    const char* const steering[] = {"33 A\n", "33 LA\n", "33 A\n", "33 RA\n"};
    for (int32_t i = 0; i < 800; ++i) script += steering[i / 60 % 4];
    int32_t mismatches = 0;
    int32_t checked = 0;
    int32_t stillFrames = 0;
    int32_t scrollingFrames = 0;
    float lastScroll = 0;
    ReplayOptions options;
    options.passEnded = [&](int32_t) {
        // BackBuffer pixel (x, y) is display column y, row 319 - x; rows are
        // 480 bytes apart.
        const uint8_t* display = DisplayMemory();
        for (int32_t y = 0; y < 240; ++y) {
            for (int32_t x = 0; x < 320; ++x) {
                const size_t at = static_cast<size_t>(319 - x) * kDisplayPitch + static_cast<size_t>(y) * 2;
                const uint16_t shown = NativePixel(display + at);
                if (shown != globals.backBuffer[y * 320 + x]) ++mismatches;
            }
        }
        ++checked;
        if (globals.titleMode) return;
        const float scroll = globals.trackObject->panoramaScroll;
        ++(static_cast<int32_t>(scroll) == static_cast<int32_t>(lastScroll) ? stillFrames : scrollingFrames);
        lastScroll = scroll;
    };
    RunTestScript(script, options);
    EXPECT_EQ(checked, 802);
    EXPECT_EQ(mismatches, 0);
    EXPECT_GT(stillFrames, 100);
    EXPECT_GT(scrollingFrames, 100);
}

// Long enough to run into a rival: the collision step draws a random number.
std::string CollisionScript() {
    std::string script = "33 - tap\n";
    for (int32_t i = 0; i < 200; ++i) script += "33 A\n";
    return script;
}

TEST(Race, SameScriptSameTrace) {
    const ReplayRun first = RunTestScript(CollisionScript());
    const ReplayRun second = RunTestScript(CollisionScript());
    bool collided = false;
    for (const TraceRecord* record : first.trace.PassRecords("race")) {
        if (record->Int("player.bounce") != 0) collided = true;
    }
    EXPECT_TRUE(collided);
    EXPECT_EQ(first.text, second.text);
}

TEST(Race, FailingBeginDrawShowsNoFrame) {
    const std::vector<uint8_t> blank(kDisplayBytes, 0);
    ReplayOptions options;
    options.failingStages.push_back("gxbegindraw");
    const ReplayRun run = RunTestScript("33 -\n33 - tap\n33 A\n33 A\n", options);

    EXPECT_EQ(run.exitCode, 0);
    // Neither the title nor any race frame reaches the display, and no frame
    // is given back to the host (GXEndDraw is skipped as well).
    for (const TraceRecord& record : run.trace.Records()) {
        if (record.IsPassRecord()) {
            EXPECT_EQ(record.String("displayCrc32"), Crc32Hex(blank)) << record.Line();
        }
    }
    EXPECT_EQ(HeadlessFramesShown(), 0);
    // The frames are still drawn into the BackBuffer.
    EXPECT_NE(run.trace.RaceFrame(1)->String("frameCrc32"), run.trace.RaceFrame(3)->String("frameCrc32"));

    const ReplayRun drawn = RunTestScript("33 -\n33 - tap\n33 A\n33 A\n");
    EXPECT_EQ(HeadlessFramesShown(), 4);
    EXPECT_NE(drawn.trace.RaceFrame(1)->String("displayCrc32"), Crc32Hex(blank));
}

}  // namespace
