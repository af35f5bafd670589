#pragma once
// A record of when the game's passes started, to show how steady the pace
// is: with KELVARIN_PASS_STATS set in the environment, the desktop program
// reports the rate and the spread of the pass intervals on standard error
// when its window closes. Plain arithmetic, no clock.
#include <cstdint>

// The starts of the latest passes, microseconds, oldest first once full.
constexpr int32_t kPassRecordCapacity = 4096;
struct PassRecord {
    uint64_t starts[kPassRecordCapacity];
    int32_t next;   // where the next start goes
    int32_t count;  // starts held, at most the capacity
};

void RecordPassStart(PassRecord& record, uint64_t start);

struct PassStats {
    int32_t intervals;  // how many intervals were measured
    uint64_t span;      // from the first start measured to the last, microseconds
    int32_t passesPerSecondX100;
    uint64_t p50;  // median interval, microseconds
    uint64_t p99;  // 99th percentile interval, microseconds
};

// The passes that started within the last `window` microseconds of the
// record; all zero with fewer than two starts.
PassStats PassStatsOver(const PassRecord& record, uint64_t window);
