// The records a race beats and keeps, and the result card's lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/result/race_records.h"
#include "host/result/result_card.h"

namespace {

// A race's figures as the tracker leaves them.
RaceResult Race(uint32_t raceMs, int32_t laps, int32_t bestLap, uint32_t bestLapMs, int32_t best, int32_t last) {
    // Value-initialized, so what is not set below, such as the kept lap times, stays zero. `raced`
    // is set here, so a case without a race frame takes RaceResult{} instead.
    RaceResult result{};
    result.raced = true;
    result.raceMs = raceMs;
    result.laps = laps;
    result.bestLap = bestLap;
    result.bestLapMs = bestLapMs;
    result.bestPosition = best;
    result.lastPosition = last;
    return result;
}

// Compared field by field: a flag added to RecordsBeaten goes untested until it is added here too.
bool SameBeaten(const RecordsBeaten& a, const RecordsBeaten& b) {
    return a.laps == b.laps && a.bestLap == b.bestLap && a.bestPosition == b.bestPosition &&
           a.finalPosition == b.finalPosition;
}

// Each case is compared, kept into a copy and compared again, so CompareWithRecords and
// KeepRecords must agree on what counts as better.
TEST(RaceRecords, WhatARaceBeats) {
    // Most laps 3, best lap 58,000 ms, best place 4, best final place 6. Laps are beaten by a
    // larger figure, the other three by a smaller one: 57,999 ms beats this lap, 58,000 does not.
    const RaceRecords held{3, 58000, 4, 6};
    struct Case {
        const char* name;
        RaceResult result;
        RaceRecords records;
        RecordsBeaten beaten;
    };
    // A lap time of 0 ms is a missing figure, not a fast one: taken as a time, the race without a
    // lap would set a record, and the first race's 61,000 ms could not beat a record not yet held.
    const Case cases[] = {
        {"the first race beats every record it has a figure for",
         Race(90000, 1, 1, 61000, 9, 12),
         kNoRecords,
         {true, true, true, true}},
        {"no lap: no lap record, even when there is none",
         Race(20000, 0, 0, 0, 30, 31),
         kNoRecords,
         {false, false, true, true}},
        {"equal is not beaten", Race(200000, 3, 2, 58000, 4, 6), held, {false, false, false, false}},
        {"each one better", Race(300000, 4, 3, 57999, 3, 5), held, {true, true, true, true}},
        {"each one worse", Race(100000, 2, 1, 58001, 5, 7), held, {false, false, false, false}},
        {"a mixed race", Race(300000, 5, 4, 60000, 4, 1), held, {true, false, false, true}},
        {"no race frame: nothing", RaceResult{}, kNoRecords, {false, false, false, false}},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(SameBeaten(CompareWithRecords(c.result, c.records), c.beaten)) << c.name;
        // Kept, the records hold what beat them, and the race beats them no more.
        RaceRecords kept = c.records;
        // Kept in a copy, as the checks below still need the records from before the race.
        KeepRecords(kept, c.result);
        // Holds because a tie beats nothing: each record is now at least as good as the race's
        // figure.
        EXPECT_TRUE(SameBeaten(CompareWithRecords(c.result, kept), {false, false, false, false})) << c.name;
        // The four are kept one by one, not as a set: after the mixed race the records are 5 laps,
        // 58,000 ms, place 4 and final place 1, of which the race gave the first and the last.
        EXPECT_EQ(kept.mostLaps, c.beaten.laps ? c.result.laps : c.records.mostLaps) << c.name;
        EXPECT_EQ(kept.bestLapMs, c.beaten.bestLap ? c.result.bestLapMs : c.records.bestLapMs) << c.name;
        EXPECT_EQ(kept.bestPosition, c.beaten.bestPosition ? c.result.bestPosition : c.records.bestPosition) << c.name;
        // The race's last place feeds this record; its best place has a record of its own.
        EXPECT_EQ(kept.bestFinalPosition, c.beaten.finalPosition ? c.result.lastPosition : c.records.bestFinalPosition)
            << c.name;
    }
}

// Laps come first, and the best lap decides between equal laps; the places have no say. So 4 laps
// at 59,000 ms win over the held 3 at 58,000, while 2 laps at 50,000 do not, even with first place
// in both.
TEST(RaceRecords, TheRecordsRace) {
    const RaceRecords held{3, 58000, 4, 6};
    struct Case {
        const char* name;
        RaceResult result;
        RaceRecords records;
        bool recordsRace;
    };
    // A first race needs a lap to count, for its 0 laps are no more than the none held.
    const Case cases[] = {
        {"the first race with a lap", Race(90000, 1, 1, 61000, 9, 12), kNoRecords, true},
        {"the first race, without a lap", Race(20000, 0, 0, 0, 30, 31), kNoRecords, false},
        {"more laps, slower", Race(300000, 4, 3, 59000, 5, 7), held, true},
        {"as many laps, a faster lap", Race(200000, 3, 2, 57999, 5, 7), held, true},
        {"as many laps, as fast", Race(200000, 3, 2, 58000, 1, 1), held, false},
        {"fewer laps, a faster lap", Race(100000, 2, 1, 50000, 1, 1), held, false},
        {"no race frame", RaceResult{}, kNoRecords, false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsRecordsRace(c.result, c.records), c.recordsRace) << c.name;
}

TEST(ResultCard, Lines) {
    struct Case {
        const char* name;
        RaceResult result;
        RecordsBeaten beaten;
        std::vector<std::string> lines;
    };
    // The mark stays on its figure's line while it fits: "BEST LAP  0:58.123 RECORD" takes 25
    // characters, but 1:40:00.000 would need 28, so its mark goes alone to the next line.
    // 7,384,005 ms is 2 h, 3 min, 4 s and 5 ms and shows its hours; 125,432 ms has none to show.
    const Case cases[] = {
        {"a race of two laps, two records",
         Race(125432, 2, 2, 58123, 1, 3),
         {false, true, false, true},
         {"TIME      2:05.432", "LAPS      2", "BEST LAP  0:58.123 RECORD", "BEST POS  1ST", "FINAL POS 3RD RECORD"}},
        {"no lap, places past ten",
         Race(9005, 0, 0, 0, 11, 22),
         {false, false, true, false},
         {"TIME      0:09.005", "LAPS      0", "BEST LAP  NONE", "BEST POS  11TH RECORD", "FINAL POS 22ND"}},
        {"hours, and a lap too long for its mark on the line",
         Race(7384005, 12, 5, 6000000, 2, 33),
         {true, true, false, false},
         {"TIME      2:03:04.005", "LAPS      12 RECORD", "BEST LAP  1:40:00.000", "          RECORD", "BEST POS  2ND",
          "FINAL POS 33RD"}},
        {"no race frame",
         RaceResult{},
         {false, false, false, false},
         {"TIME      0:00.000", "LAPS      0", "BEST LAP  NONE", "BEST POS  NONE", "FINAL POS NONE"}},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> lines = ResultCardLines(c.result, c.beaten);
        EXPECT_EQ(lines, c.lines) << c.name;
        for (const std::string& line : lines) {
            EXPECT_LE(line.size(), kCardLineLength) << c.name << ": " << line;
            // Capitals, digits, space, colon and full stop are all a line may hold; a lower-case
            // "3rd" or a dash for a missing figure would fail here.
            EXPECT_EQ(line.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 :."), std::string::npos)
                << c.name << ": " << line;
        }
    }
}

TEST(ResultCard, EveryLineFitsAtTheLargestFigures) {
    // UINT32_MAX ms is 1193:02:47.295, fourteen characters, and INT32_MAX laps have ten digits.
    // All four marks are set, so each figure has to find room for its mark as well.
    const RaceResult largest = Race(UINT32_MAX, INT32_MAX, INT32_MAX, UINT32_MAX, 33, 33);
    for (const std::string& line : ResultCardLines(largest, {true, true, true, true})) {
        EXPECT_LE(line.size(), kCardLineLength) << line;
    }
}

// The window hosts' card: each figure beside the record it is held against,
// only what beat it marked; the first race has no records to beat and
// says so.
TEST(ResultCard, BesideTheRecordsOnlyWhatWasBeatenIsMarked) {
    struct Case {
        const char* name;
        RaceResult result;
        RaceRecords before;
        std::vector<std::string> lines;
        // One flag for each line, heading included, so this list must be as long as `lines`.
        std::vector<bool> beaten;
    };
    // The first race marks nothing, though its places would beat empty records. Once one record is
    // held the columns appear: with places 31 and 32 but no lap, one lap beats the 0 and its time
    // beats NONE. In the second case 61,000 ms loses to 60,500 and place 14 to 10, so those lines
    // stay unmarked.
    const Case cases[] = {
        {"the first race",
         Race(64461, 0, 0, 0, 33, 33),
         kNoRecords,
         {"FIRST RACE: NO RECORDS YET", "TIME     1:04.461", "LAPS     0", "BEST LAP NONE", "BEST POS 33RD",
          "LAST POS 33RD"},
         {false, false, false, false, false, false}},
        {"laps and the best place beaten",
         Race(200000, 3, 2, 61000, 12, 14),
         RaceRecords{2, 60500, 20, 10},
         {"         RACE     RECORD", "TIME     3:20.000", "LAPS     3        2", "BEST LAP 1:01.000 1:00.500",
          "BEST POS 12TH     20TH", "LAST POS 14TH     10TH"},
         {false, false, true, false, true, false}},
        {"records with no lap yet",
         Race(90000, 1, 1, 62345, 30, 31),
         RaceRecords{0, 0, 31, 32},
         {"         RACE     RECORD", "TIME     1:30.000", "LAPS     1        0", "BEST LAP 1:02.345 NONE",
          "BEST POS 30TH     31ST", "LAST POS 31ST     32ND"},
         {false, false, true, true, true, true}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> lines;
        std::vector<bool> beaten;
        // The mark is a flag beside the text here, not the word RECORD within it as in
        // ResultCardLines, so text and flags are collected and checked apart.
        for (const CardLine& line : RecordsCardLines(c.result, c.before)) {
            EXPECT_LE(line.text.size(), kCardLineLength) << c.name << ": " << line.text;
            lines.push_back(line.text);
            beaten.push_back(line.beaten);
        }
        EXPECT_EQ(lines, c.lines) << c.name;
        EXPECT_EQ(beaten, c.beaten) << c.name;
    }
}

// A watched race is held against no record: its figures alone, no heading,
// nothing marked.
TEST(ResultCard, AWatchedRaceShowsItsFiguresAlone) {
    std::vector<std::string> lines;
    // FiguresCardLines is given the race alone, so it has no record to compare with. The figures
    // are those of the second case above, without its record column.
    for (const CardLine& line : FiguresCardLines(Race(200000, 3, 2, 61000, 12, 14))) {
        EXPECT_FALSE(line.beaten) << line.text;
        lines.push_back(line.text);
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"TIME     3:20.000", "LAPS     3", "BEST LAP 1:01.000", "BEST POS 12TH",
                                               "LAST POS 14TH"}));
}

TEST(ResultCard, TheTitleShowsTheRecordsWhenThereAreAny) {
    // No lines at all, rather than lines full of NONE.
    EXPECT_TRUE(TitleRecordsLines(kNoRecords).empty());
    // The final place of 14 is held but not shown on the title.
    EXPECT_EQ(TitleRecordsLines(RaceRecords{3, 61000, 12, 14}),
              (std::vector<std::string>{"YOUR RECORDS  BEST LAP 1:01.000", "MOST LAPS 3  BEST POS 12TH"}));
    // Places alone are enough for the lines to appear; the lap then reads NONE and the laps 0.
    EXPECT_EQ(TitleRecordsLines(RaceRecords{0, 0, 33, 33}),
              (std::vector<std::string>{"YOUR RECORDS  BEST LAP NONE", "MOST LAPS 0  BEST POS 33RD"}));
}

}  // namespace
