#include "host/desktop/rules/pass_record.h"

#include <algorithm>

namespace {

uint64_t StartAt(const PassRecord& record, int32_t age) {
    // age 0 is the latest start
    const int32_t index = (record.next - 1 - age + 2 * kPassRecordCapacity) % kPassRecordCapacity;
    return record.starts[index];
}

// The interval at the given quantile (per mille) of the sorted intervals:
// the smallest interval that at least that share of them do not exceed.
uint64_t Quantile(const uint64_t* sorted, int32_t count, int32_t perMille) {
    const int32_t rank = (count * perMille + 999) / 1000;
    return sorted[std::max(rank, 1) - 1];
}

}  // namespace

void RecordPassStart(PassRecord& record, uint64_t start) {
    record.starts[record.next] = start;
    record.next = (record.next + 1) % kPassRecordCapacity;
    record.count = std::min(record.count + 1, kPassRecordCapacity);
}

PassStats PassStatsOver(const PassRecord& record, uint64_t window) {
    PassStats stats{};
    if (record.count < 2) return stats;
    const uint64_t last = StartAt(record, 0);
    int32_t starts = 1;
    while (starts < record.count && last - StartAt(record, starts) <= window) ++starts;
    if (starts < 2) return stats;

    static uint64_t intervals[kPassRecordCapacity];
    const int32_t count = starts - 1;
    for (int32_t i = 0; i < count; ++i) intervals[i] = StartAt(record, i) - StartAt(record, i + 1);
    std::sort(intervals, intervals + count);

    stats.intervals = count;
    stats.span = last - StartAt(record, count);
    stats.passesPerSecondX100 = stats.span == 0 ? 0 : static_cast<int32_t>(uint64_t{100'000'000} * count / stats.span);
    stats.p50 = Quantile(intervals, count, 500);
    stats.p99 = Quantile(intervals, count, 990);
    return stats;
}
