/*
 * Turns a RaceResult into the short texts drawn over the race, keeping no state of its own.
 * LapNoteLines answers only for a while after a lap ends, and LapLine as soon as a race frame has
 * been noted. Times of a minute or more go through CardTime, as on the result card.
 */
#include "host/result/lap_notes.h"

#include <cstdio>

#include "host/result/result_card.h"

namespace {

// A lap slower by `ms`: under a minute as seconds ("+1.234"), a longer
// one as the card's time.
std::string Slower(uint32_t ms) {
    char text[32];
    if (ms >= 60'000u) {
        std::snprintf(text, sizeof text, "+%s", CardTime(ms).c_str());
    } else {
        std::snprintf(text, sizeof text, "+%u.%03u", ms / 1000u, ms % 1000u);
    }
    return text;
}

// "LAP 3 1:02.345"
std::string LapAndTime(int32_t lap, uint32_t ms) {
    char text[40];
    std::snprintf(text, sizeof text, "LAP %d %s", lap, CardTime(ms).c_str());
    return text;
}

}  // namespace

std::vector<std::string> LapNoteLines(const RaceResult& result) {
    // A lap that ended at 62345 keeps its note up to a race time of 66344.
    if (result.laps == 0 || result.raceMs - result.lapStartMs >= kLapNoteShown) return {};
    std::vector<std::string> lines{LapAndTime(result.laps, result.lastLapMs)};
    if (result.bestLap == result.laps) {
        if (result.laps > 1) lines.emplace_back("BEST LAP");
    } else {
        // An equal lap leaves the earlier one best and shows "+0.000".
        lines.push_back(Slower(result.lastLapMs - result.bestLapMs));
    }
    return lines;
}

std::string LapLine(const RaceResult& result) {
    if (!result.raced) return "";
    char text[48];
    if (result.bestLap == 0) {
        std::snprintf(text, sizeof text, "LAP %d", result.laps + 1);
    } else {
        std::snprintf(text, sizeof text, "LAP %d  BEST %s", result.laps + 1, CardTime(result.bestLapMs).c_str());
    }
    return text;
}
