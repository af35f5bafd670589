#pragma once
// The race's result as a few short lines of text: the desktop's result
// card, the browser's end notice and the human part of the replay tool's
// summary. Each line is at most kCardLineLength characters of capitals,
// digits, spaces, ':' and '.', the letters a small overlay font draws.
#include <cstdint>
#include <string>
#include <vector>

#include "host/result/race_records.h"
#include "host/result/race_result.h"

constexpr size_t kCardLineLength = 26;

// Time, laps, best lap, best and final place, each figure that beat its
// record marked "RECORD".
std::vector<std::string> ResultCardLines(const RaceResult& result, const RecordsBeaten& beaten);

// A line of the card beside the records, and whether its figure beat the
// record it is held against (the hosts make it stand out).
struct CardLine {
    std::string text;
    bool beaten;
};

// The window hosts' card: each figure beside the record it is held against
// (the records before the race), each that beat it marked. With no records
// yet (the first race) the figures alone, and a line that says so.
std::vector<CardLine> RecordsCardLines(const RaceResult& result, const RaceRecords& before);

// The card's figures alone, in the same columns: a watched race, which is
// not the player's and is held against no record.
std::vector<CardLine> FiguresCardLines(const RaceResult& result);

// The lines the title shows of the records, none when there are none yet.
std::vector<std::string> TitleRecordsLines(const RaceRecords& records);

// A time as the card shows it: M:SS.mmm, or H:MM:SS.mmm from an hour.
std::string CardTime(uint32_t ms);
