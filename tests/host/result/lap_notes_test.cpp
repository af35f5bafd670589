// The laps as the hosts tell them while racing: the note of each lap for a
// few seconds of race time after the line, beside the race's best lap, and
// the small line between laps.
#include "host/result/lap_notes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A race whose laps took `laps` in turn, `sinceLastLap` after the last.
RaceResult Race(const std::vector<uint32_t>& laps, uint32_t sinceLastLap) {
    RaceResult result{};
    result.raced = true;
    for (const uint32_t lapMs : laps) {
        result.raceMs += lapMs;
        CompleteLap(result);
    }
    result.raceMs += sinceLastLap;
    return result;
}

TEST(LapNotes, EachLapIsToldForAFewSecondsBesideTheBestLap) {
    struct Case {
        const char* what;
        std::vector<uint32_t> laps;
        uint32_t since;
        std::vector<std::string> note;
    };
    const Case cases[] = {
        {"no lap yet", {}, 30'000, {}},
        {"the first lap: its time alone", {62'345}, 0, {"LAP 1 1:02.345"}},
        {"a slower lap", {62'345, 63'579}, 100, {"LAP 2 1:03.579", "+1.234"}},
        {"a faster lap", {62'345, 61'000}, 3'999, {"LAP 2 1:01.000", "BEST LAP"}},
        {"as fast as the best: not the best", {62'345, 62'345}, 0, {"LAP 2 1:02.345", "+0.000"}},
        {"a minute and more slower", {62'345, 130'000}, 0, {"LAP 2 2:10.000", "+1:07.655"}},
        {"gone after four seconds", {62'345, 61'000}, 4'000, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(LapNoteLines(Race(c.laps, c.since)), c.note) << c.what;
}

// Beyond the laps whose times are kept the last lap is still told.
TEST(LapNotes, ALapBeyondTheKeptTimesIsToldAllTheSame) {
    std::vector<uint32_t> laps(kKeptLapTimes, 60'000);
    laps.push_back(59'000);
    EXPECT_EQ(LapNoteLines(Race(laps, 0)), (std::vector<std::string>{"LAP 101 0:59.000", "BEST LAP"}));
}

TEST(LapNotes, TheLineBetweenLapsNamesTheLapDrivenAndTheBest) {
    EXPECT_EQ(LapLine(RaceResult{}), "");
    EXPECT_EQ(LapLine(Race({}, 5'000)), "LAP 1");
    EXPECT_EQ(LapLine(Race({62'345, 61'000, 64'000}, 5'000)), "LAP 4  BEST 1:01.000");
}

}  // namespace
