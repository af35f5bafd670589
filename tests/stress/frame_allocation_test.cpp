// Nothing is allocated during a race frame, and a whole run hands back all
// it took: counted with the test program's own allocator hooks around
// replays run in-process on the headless host.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <vector>

#include "tests/stress/allocation_counter.h"
#include "tests/stress/replay_run.h"
#include "tools/replay/replay.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#define KELVARIN_HAVE_LSAN 1
#endif

namespace {

// Title, the tap, then race frames that hold the throttle while steering off
// the road to one side, back across, and the other way, so that the frames
// measured include grass, kerbs, bends, rivals overtaken and collisions.
std::vector<HeadlessPass> RaceScript(int32_t raceFrames) {
    std::vector<HeadlessPass> script = {Pass(33, "-"), Pass(33, "A", true)};
    for (int32_t frame = 2; frame <= raceFrames; ++frame) {
        const int32_t phase = frame % 400;
        const char* keys = phase < 150 ? "A" : phase < 230 ? "LA" : phase < 260 ? "-" : phase < 340 ? "RA" : "LRA";
        script.push_back(Pass(33 + static_cast<uint32_t>(frame % 7), keys));
    }
    return script;
}

TEST(FrameAllocation, ThousandRaceFramesAfterTheFirstAllocateNothing) {
    // Pass 1 is the title; race frame N is pass N + 1, and the callback for
    // a pass comes just before the recorder writes that pass's trace record.
    // The recorder sizes its CRC buffer at its first race record, so the
    // count starts one frame later: from the end of race frame 2 to the end
    // of race frame 1002, with the game's work of 1,000 frames and the
    // recorder's of as many in between.
    constexpr int32_t kFirstPass = 3;
    constexpr int32_t kLastPass = kFirstPass + 1000;
    ReplayOptions options;
    options.script = RaceScript(1005);
    AllocationCounts atStart;
    AllocationCounts atEnd;
    int32_t lastPassSeen = 0;
    options.passEnded = [&](int32_t pass) {
        if (pass == kFirstPass) atStart = CurrentAllocationCounts();
        if (pass == kLastPass) atEnd = CurrentAllocationCounts();
        lastPassSeen = pass;
    };
    FixedTraceBuffer buffer;
    std::ostream trace(&buffer);
    ASSERT_EQ(RunReplay(options, trace), 0);
    ASSERT_GE(lastPassSeen, kLastPass);
    EXPECT_EQ(atEnd.allocations - atStart.allocations, 0u);
}

TEST(FrameAllocation, AWholeRunGivesBackEverythingItTook) {
    ReplayOptions options;
    options.script = RaceScript(300);
    options.script.push_back(Pass(33, "-", true));  // the race tap ends the run
    FixedTraceBuffer first;
    std::ostream firstTrace(&first);
    // The first run in the process also makes the C++ and libraries' one-time
    // state; the second one shows what a run itself keeps.
    ASSERT_EQ(RunReplay(options, firstTrace), 0);
    FixedTraceBuffer second;
    std::ostream secondTrace(&second);
    const AllocationCounts before = CurrentAllocationCounts();
    ASSERT_EQ(RunReplay(options, secondTrace), 0);
    const AllocationCounts after = CurrentAllocationCounts();
    EXPECT_GT(after.allocations, before.allocations);
    EXPECT_EQ(after.liveBlocks, before.liveBlocks);
#ifdef KELVARIN_HAVE_LSAN
    EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0);
#endif
}

}  // namespace
