// The hosts' tick count that leaves their pauses out (the desktop's pause,
// the browser page while hidden).
#include "host/common/pausable_clock.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Host time in milliseconds: hold at, release at; then the tick count read.
struct Hold {
    uint64_t from;
    uint64_t until;
};

TEST(PausableClock, TheTimeHeldStillIsLeftOut) {
    struct Case {
        const char* name;
        std::vector<Hold> holds;
        uint64_t readAt;
        uint32_t expected;
    };
    const Case cases[] = {
        {"never held: the host's time", {}, 12'345, 12'345},
        {"one hold, over", {{1'000, 4'000}}, 10'000, 7'000},
        {"two holds add up", {{1'000, 4'000}, {5'000, 5'500}}, 10'000, 6'500},
        {"a hold that lasts no time", {{2'000, 2'000}}, 3'000, 3'000},
    };
    for (const Case& c : cases) {
        PausableClock clock{};
        for (const Hold& hold : c.holds) {
            HoldClock(clock, true, hold.from);
            HoldClock(clock, false, hold.until);
        }
        EXPECT_EQ(ClockTicks(clock, c.readAt), c.expected) << c.name;
    }
}

TEST(PausableClock, StandsStillWhileHeldAndGoesOnFromThereAfter) {
    PausableClock clock{};
    HoldClock(clock, true, 2'000);
    EXPECT_EQ(ClockTicks(clock, 2'000), 2'000u);
    EXPECT_EQ(ClockTicks(clock, 60'000), 2'000u) << "still while held";
    HoldClock(clock, false, 60'000);
    EXPECT_EQ(ClockTicks(clock, 60'033), 2'033u);
}

TEST(PausableClock, HoldingAgainOrLettingGoAgainChangesNothing) {
    PausableClock clock{};
    HoldClock(clock, false, 500);  // not held: nothing to let go
    HoldClock(clock, true, 1'000);
    HoldClock(clock, true, 3'000);  // held already: still from 1000
    HoldClock(clock, false, 4'000);
    HoldClock(clock, false, 9'000);  // running already: nothing more left out
    EXPECT_EQ(ClockTicks(clock, 10'000), 7'000u);
}

TEST(PausableClock, TheTickCountWrapsAt32Bits) {
    PausableClock clock{};
    const uint64_t wrap = uint64_t{1} << 32;
    EXPECT_EQ(ClockTicks(clock, wrap + 5), 5u);
    HoldClock(clock, true, wrap - 10);
    EXPECT_EQ(ClockTicks(clock, wrap - 1), 0xFFFF'FFF6u) << "held at 2^32 - 10";
    HoldClock(clock, false, wrap + 10);
    EXPECT_EQ(ClockTicks(clock, wrap + 25), 5u) << "20 ms left out";
}

}  // namespace
