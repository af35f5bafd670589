#include "host/result/records_text.h"

#include <cstdint>
#include <vector>

#include "cars/rival_field.h"
#include "host/common/shown_token.h"
#include "host/files/key_value_text.h"

namespace {

// The keys in the order a new text lists them, after its heading.
const std::vector<std::string> kKeys = {"most_laps", "best_lap_ms", "best_position", "best_final_position"};
const char* const kHeading = "# Kelvarin's records, written by the game after a race beats one.";

// The largest value each key takes: places count the rivals and the player.
uint32_t Largest(const std::string& key) {
    if (key == "best_lap_ms") return UINT32_MAX;
    if (key == "most_laps") return INT32_MAX;
    return static_cast<uint32_t>(kRivalCount) + 1u;
}

// "none" (0) or a whole number from 1 to `largest`, digits only.
bool RecordValue(const std::string& text, uint32_t largest, uint32_t& value) {
    if (text == "none") {
        value = 0;
        return true;
    }
    if (text.empty() || text.size() > 10) return false;
    uint64_t n = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return false;
        n = n * 10u + static_cast<uint64_t>(c - '0');
    }
    if (n < 1 || n > largest) return false;
    value = static_cast<uint32_t>(n);
    return true;
}

uint32_t Value(const std::string& key, const RaceRecords& records) {
    if (key == "most_laps") return static_cast<uint32_t>(records.mostLaps);
    if (key == "best_lap_ms") return records.bestLapMs;
    if (key == "best_position") return static_cast<uint32_t>(records.bestPosition);
    return static_cast<uint32_t>(records.bestFinalPosition);
}

// The value as its line says it: "none" for a record not set yet.
KeyValueSayer ValuesOf(const RaceRecords& records) {
    return [&records](const std::string& key) {
        const uint32_t value = Value(key, records);
        return value == 0 ? std::string("none") : std::to_string(value);
    };
}

bool Known(const std::string& key) {
    for (const std::string& known : kKeys) {
        if (key == known) return true;
    }
    return false;
}

// One "key = value" line into the records; the problem, if any.
std::string ReadLine(const std::string& key, const std::string& value, RaceRecords& records) {
    if (!Known(key)) return "unknown record " + ShownToken(key);
    uint32_t number = 0;
    if (!RecordValue(value, Largest(key), number)) {
        return key + " must be none or a whole number from 1 to " + std::to_string(Largest(key));
    }
    if (key == "most_laps") records.mostLaps = static_cast<int32_t>(number);
    if (key == "best_lap_ms") records.bestLapMs = number;
    if (key == "best_position") records.bestPosition = static_cast<int32_t>(number);
    if (key == "best_final_position") records.bestFinalPosition = static_cast<int32_t>(number);
    return "";
}

}  // namespace

RaceRecords ParseRecords(const std::string& text, std::string& problems) {
    RaceRecords records = kNoRecords;
    ReadKeyValueText(
        text, [&records](const std::string& key, const std::string& value) { return ReadLine(key, value, records); },
        problems);
    return records;
}

std::string FormatRecords(const RaceRecords& records) { return NewKeyValueText(kHeading, kKeys, ValuesOf(records)); }

std::string UpdatedRecordsText(const std::string& text, const RaceRecords& records) {
    std::string ignored;
    const RaceRecords was = ParseRecords(text, ignored);
    if (!text.empty() && SameRecords(was, records)) return text;
    // A line counts for its key when it reads without a problem on its own.
    const KeyValueReader readAlone = [](const std::string& key, const std::string& value) {
        RaceRecords scratch = kNoRecords;
        return ReadLine(key, value, scratch);
    };
    // Only the game writes this file: what it could not use is set aside
    // as it saves, so that it is reported once.
    return UpdatedKeyValues(SetAsideKeyValueText(text, readAlone), kHeading, kKeys, ValuesOf(was), ValuesOf(records),
                            readAlone);
}
