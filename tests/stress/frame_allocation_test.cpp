// Nothing is allocated during a race frame, and a whole run hands back all
// it took: counted with the test program's own allocator hooks around
// replays run in-process on the headless host.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "tests/stress/allocation_counter.h"
#include "tests/stress/fixed_trace_buffer.h"
#include "tools/replay/replay.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#define KELVARIN_HAVE_LSAN 1
#endif

namespace {

// Title, the tap, then race frames that hold the throttle while steering off
// the road to one side, back across, and the other way, so that the frames
// measured include grass, kerbs, bends, rivals overtaken and collisions.
// Each pass lasts passTime to passTime + 19 ms.
std::vector<HeadlessPass> RaceScript(int32_t raceFrames, uint32_t passTime) {
    std::vector<HeadlessPass> script = {Pass(33, "-"), Pass(33, "A", true)};
    for (int32_t frame = 2; frame <= raceFrames; ++frame) {
        const int32_t phase = frame % 400;
        const char* keys = phase < 150 ? "A" : phase < 230 ? "LA" : phase < 260 ? "-" : phase < 340 ? "RA" : "LRA";
        script.push_back(Pass(passTime + static_cast<uint32_t>(frame % 20), keys));
    }
    return script;
}

// Allocations counted from the end of race frame `first` to the end of race
// frame `last` (pass 1 is the title, race frame N is pass N + 1; the callback
// for a pass comes just before the recorder writes its trace record).
uint64_t CountAllocations(const std::vector<HeadlessPass>& script, int32_t first, int32_t last) {
    ReplayOptions options;
    options.script = script;
    AllocationCounts atStart;
    AllocationCounts atEnd;
    int32_t lastPassSeen = 0;
    options.passEnded = [&](int32_t pass) {
        if (pass == first + 1) atStart = CurrentAllocationCounts();
        if (pass == last + 1) atEnd = CurrentAllocationCounts();
        lastPassSeen = pass;
    };
    FixedTraceBuffer buffer(8 << 20);
    std::ostream trace(&buffer);
    EXPECT_EQ(RunReplay(options, &trace), 0);
    EXPECT_GE(lastPassSeen, last + 1);
    EXPECT_FALSE(buffer.Overflowed());
    return atEnd.allocations - atStart.allocations;
}

// The pass of the first restart of the song in a trace, or 0.
int32_t FirstSongRestartPass(const std::string& trace) {
    const size_t restart = trace.find("\"event\":\"FMUSIC_SetOrder\"");
    if (restart == std::string::npos) return 0;
    return std::atoi(trace.c_str() + trace.rfind("{\"pass\":", restart) + 8);
}

TEST(FrameAllocation, ThousandRaceFramesAfterTheFirstAllocateNothing) {
    // The game's work of race frames 2 to 1,001 and the recorder's of as many.
    EXPECT_EQ(CountAllocations(RaceScript(1005, 33), 1, 1001), 0u);
}

// When the song has run out, the pass that restarts it allocates inside
// libopenmpt: the read that reaches the song's end and the seek back to its
// start (RestartMusicIfFinished -> FMUSIC_SetOrder ->
// openmpt_module_set_position_order_row) each allocate, as the library does
// at every end and every seek. That pass is the only one: every other race
// frame around the restart allocates nothing.
TEST(FrameAllocation, AcrossARestartOfTheSongOnlyTheRestartPassAllocates) {
    ReplayOptions options;
    // Passes of 140 to 159 ms: the song runs out within these frames.
    options.script = RaceScript(1005, 140);
    std::vector<uint64_t> countAtPassEnd;
    countAtPassEnd.reserve(options.script.size() + 1);
    options.passEnded = [&](int32_t pass) {
        EXPECT_EQ(static_cast<size_t>(pass), countAtPassEnd.size() + 1);
        countAtPassEnd.push_back(CurrentAllocationCounts().allocations);
    };
    FixedTraceBuffer buffer(8 << 20);
    std::ostream trace(&buffer);
    ASSERT_EQ(RunReplay(options, &trace), 0);
    ASSERT_FALSE(buffer.Overflowed());
    ASSERT_GE(countAtPassEnd.size(), 1005u);

    const int32_t restartPass = FirstSongRestartPass(std::string(buffer.Text()));
    ASSERT_GT(restartPass, 3);
    ASSERT_LE(restartPass, 1003);
    // Pass p ends at countAtPassEnd[p - 1]; race frames 2 to 1,004 are
    // passes 3 to 1,005.
    for (int32_t pass = 3; pass <= 1005; ++pass) {
        const uint64_t allocations = countAtPassEnd[pass - 1] - countAtPassEnd[pass - 2];
        if (pass == restartPass) {
            EXPECT_GT(allocations, 0u) << "the restart pass " << pass;
        } else {
            EXPECT_EQ(allocations, 0u) << "pass " << pass;
        }
    }
}

TEST(FrameAllocation, AWholeRunGivesBackEverythingItTook) {
    ReplayOptions options;
    options.script = RaceScript(300, 33);
    options.script.push_back(Pass(33, "-", true));  // the race tap ends the run
    FixedTraceBuffer first;
    std::ostream firstTrace(&first);
    // The first run in the process also makes the C++ and libraries' one-time
    // state; the second one shows what a run itself keeps.
    ASSERT_EQ(RunReplay(options, &firstTrace), 0);
    FixedTraceBuffer second;
    std::ostream secondTrace(&second);
    const AllocationCounts before = CurrentAllocationCounts();
    ASSERT_EQ(RunReplay(options, &secondTrace), 0);
    const AllocationCounts after = CurrentAllocationCounts();
    EXPECT_GT(after.allocations, before.allocations);
    EXPECT_EQ(after.liveBlocks, before.liveBlocks);
#ifdef KELVARIN_HAVE_LSAN
    EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0);
#endif
}

}  // namespace
