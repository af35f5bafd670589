// The race records' reader over arbitrary bytes: read, written back with
// every record changed, read again.
#include <string>

#include "host/result/records_text.h"
#include "tests/fuzz/targets.h"

namespace {

// Another value the record may hold: one less, or 1 for none.
int32_t Other(int32_t value) { return value == 0 ? 1 : value - 1; }
uint32_t Other(uint32_t value) { return value == 0 ? 1u : value - 1u; }

}  // namespace

bool FuzzRecords(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string problems;
    const RaceRecords read = ParseRecords(text, problems);
    // Nothing changed: the text is left as it was (an empty one becomes a
    // whole new text).
    if (!text.empty() && UpdatedRecordsText(text, read) != text) __builtin_trap();
    // Every record changed: the new text reads as the new records, with no
    // problem left (each problem line is set aside as a comment).
    const RaceRecords changed{Other(read.mostLaps), Other(read.bestLapMs), Other(read.bestPosition),
                              Other(read.bestFinalPosition)};
    std::string problemsAfter;
    if (!SameRecords(ParseRecords(UpdatedRecordsText(text, changed), problemsAfter), changed)) __builtin_trap();
    if (!problemsAfter.empty()) __builtin_trap();
    return problems.empty();
}
