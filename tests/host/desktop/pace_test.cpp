// The desktop's pace: when each pass starts, and the record of the starts
// that shows how steady they came.
#include <gtest/gtest.h>

#include "host/common/pass_pacer.h"
#include "host/desktop/rules/pass_record.h"

namespace {

constexpr uint64_t kInterval = 33'000;

TEST(PassPacer, EachPassStartsOneIntervalAfterTheLastStarted) {
    struct Case {
        const char* name;
        uint64_t lastStart;
        uint64_t now;
        uint64_t expected;
    };
    const Case cases[] = {
        {"work done early: wait for the schedule", 100'000, 110'000, 133'000},
        {"work took almost all of it", 100'000, 132'999, 133'000},
        {"exactly due", 100'000, 133'000, 133'000},
        {"late: at once, no catching up", 100'000, 180'000, 180'000},
        {"very late (a stall): still only one pass at once", 100'000, 5'000'000, 5'000'000},
    };
    for (const Case& c : cases) {
        PassPacer pacer{};
        PassStarted(pacer, c.lastStart);
        EXPECT_EQ(NextPassStart(pacer, c.now, kInterval), c.expected) << c.name;
    }
}

TEST(PassPacer, FirstPassWaitsOneInterval) {
    const PassPacer pacer{};
    EXPECT_EQ(NextPassStart(pacer, 7'000, kInterval), 40'000);
}

TEST(PassPacer, ScheduleIsTakenUpAgainAfterALatePass) {
    // Passes whose work takes 10 ms, one of them 50 ms: the starts keep to
    // 33 ms apart, the late one's follower starts at once, and from there
    // the steps are 33 ms again, never shorter.
    PassPacer pacer{};
    PassStarted(pacer, 0);
    uint64_t now = 0;
    uint64_t previous = 0;
    for (int32_t pass = 1; pass <= 8; ++pass) {
        now += pass == 4 ? 50'000 : 10'000;
        const uint64_t start = NextPassStart(pacer, now, kInterval);
        const uint64_t step = start - previous;
        if (pass == 4) {
            EXPECT_EQ(start, now) << "the pass after the late one starts at once";
            EXPECT_EQ(step, 50'000u) << "the late pass took its full 50 ms";
        } else {
            EXPECT_EQ(step, kInterval) << "pass " << pass;
        }
        PassStarted(pacer, start);
        previous = start;
        now = start;
    }
}

TEST(PassRecord, RateAndQuantilesOverTheWindow) {
    PassRecord record{};
    // 100 intervals: 98 of 33 ms, one of 40 ms, one of 60 ms.
    uint64_t t = 1'000'000;
    RecordPassStart(record, t);
    for (int32_t i = 0; i < 100; ++i) {
        t += i == 50 ? 40'000 : (i == 70 ? 60'000 : 33'000);
        RecordPassStart(record, t);
    }
    const PassStats stats = PassStatsOver(record, 10'000'000);
    EXPECT_EQ(stats.intervals, 100);
    EXPECT_EQ(stats.span, 98u * 33'000 + 40'000 + 60'000);
    EXPECT_EQ(stats.passesPerSecondX100, 2999);  // 100 passes in 3.334 s
    EXPECT_EQ(stats.p50, 33'000u);
    EXPECT_EQ(stats.p99, 40'000u);  // the 99th of 100 sorted; the 60 ms is the 100th
}

TEST(PassRecord, OnlyTheLatestWindowCountsAndTheRingWraps) {
    PassRecord record{};
    // 40 ms apart for a long time, then 33 ms apart for the last 10 s and
    // more: well beyond the ring's capacity, and the window sees only the
    // 33 ms ones.
    uint64_t t = 0;
    for (int32_t i = 0; i < kPassRecordCapacity; ++i, t += 40'000) RecordPassStart(record, t);
    for (int32_t i = 0; i < 400; ++i, t += 33'000) RecordPassStart(record, t);
    const PassStats stats = PassStatsOver(record, 10'000'000);
    EXPECT_EQ(stats.intervals, 303);  // 10 s / 33 ms
    EXPECT_EQ(stats.p50, 33'000u);
    EXPECT_EQ(stats.p99, 33'000u);
    EXPECT_EQ(stats.passesPerSecondX100, 3030);
}

TEST(PassRecord, NothingToSayWithoutTwoStarts) {
    PassRecord record{};
    EXPECT_EQ(PassStatsOver(record, 10'000'000).intervals, 0);
    RecordPassStart(record, 5);
    EXPECT_EQ(PassStatsOver(record, 10'000'000).intervals, 0);
}

}  // namespace
