/*
 * Lays out a race's figures and the player's records as lines of text in fixed columns.
 * ResultCardLines marks a beaten record through AddLine, while the cards made by AddFigures put
 * the record beside the figure through Beside and pass on whether it was beaten. The records given
 * to RecordsCardLines must be those from before the race, since after KeepRecords nothing would
 * count as beaten.
 */
#include "host/result/result_card.h"

#include <algorithm>
#include <cstdio>

namespace {

// The labels are padded to one column, the figures after them.
constexpr size_t kLabelColumn = 10;
constexpr char kRecordMark[] = " RECORD";

// 1ST, 2ND, 3RD, 4TH ... 11TH, 12TH, 13TH ... 21ST.
std::string Place(int32_t place) {
    // The tens digit sets 11 to 13 apart: 112 has tens 1 and stays 112TH, while 21 has tens 2 and
    // units 1 and becomes 21ST.
    const int32_t tens = place % 100 / 10;
    const int32_t units = place % 10;
    const char* suffix = "TH";
    if (tens != 1 && units == 1) suffix = "ST";
    if (tens != 1 && units == 2) suffix = "ND";
    if (tens != 1 && units == 3) suffix = "RD";
    return std::to_string(place) + suffix;
}

// The line "LABEL     FIGURE", marked when it beat its record: after the
// figure, or under it when the line would grow too long.
void AddLine(std::vector<std::string>& lines, const char* label, const std::string& figure, bool record) {
    std::string line = label;
    // resize also cuts, so a label needs at most 9 characters to keep a space before the figure.
    line.resize(kLabelColumn, ' ');
    line += figure;
    // sizeof counts the closing null, hence the 1 taken off: an 8-character figure with its mark
    // makes 10 + 8 + 7 = 25.
    if (record && line.size() + sizeof kRecordMark - 1 > kCardLineLength) {
        lines.push_back(line);
        // One space short of the column, because the mark brings its own: RECORD then starts right
        // under the figure.
        line.assign(kLabelColumn - 1, ' ');
    }
    if (record) line += kRecordMark;
    lines.push_back(line);
}

// A figure of the records, "NONE" where there is none yet.
std::string RecordTime(uint32_t ms) { return ms == 0 ? "NONE" : CardTime(ms); }
std::string RecordPlace(int32_t place) { return place == 0 ? "NONE" : Place(place); }

// Columns of the card beside the records: the label, the race's figure, the
// record's.
constexpr size_t kRaceColumn = 9;
constexpr size_t kRecordColumn = 18;

CardLine Beside(const char* label, const std::string& figure, const std::string& record, bool beaten) {
    std::string line = label;
    line.resize(kRaceColumn, ' ');
    line += figure;
    if (!record.empty()) {
        // Keeps at least one space between the figures: "1:02.345" ends at 17 and its record
        // starts at 18, but "1:02:03.456" ends at 20 and pushes the record to 21.
        line.resize(std::max(kRecordColumn, line.size() + 1), ' ');
        line += record;
    }
    return CardLine{line, beaten};
}

// The race's figures, each beside the record it is held against unless
// there are none to hold it against (null).
void AddFigures(std::vector<CardLine>& lines, const RaceResult& result, const RaceRecords* before) {
    const RecordsBeaten beaten =
        before == nullptr ? RecordsBeaten{false, false, false, false} : CompareWithRecords(result, *before);
    // An empty string makes Beside leave the record's column out.
    const auto record = [before](const std::string& figure) { return before == nullptr ? std::string() : figure; };
    // A stand-by of no records lets the lines below read held without testing for null; record()
    // then drops what they make of it.
    const RaceRecords held = before == nullptr ? kNoRecords : *before;
    lines.push_back(Beside("TIME", CardTime(result.raceMs), "", false));
    // No laps yet shows as 0 here, where the other records show NONE.
    lines.push_back(Beside("LAPS", std::to_string(result.laps), record(std::to_string(held.mostLaps)), beaten.laps));
    lines.push_back(Beside("BEST LAP", result.bestLap == 0 ? "NONE" : CardTime(result.bestLapMs),
                           record(RecordTime(held.bestLapMs)), beaten.bestLap));
    lines.push_back(Beside("BEST POS", result.raced ? Place(result.bestPosition) : "NONE",
                           record(RecordPlace(held.bestPosition)), beaten.bestPosition));
    lines.push_back(Beside("LAST POS", result.raced ? Place(result.lastPosition) : "NONE",
                           record(RecordPlace(held.bestFinalPosition)), beaten.finalPosition));
}

}  // namespace

std::vector<CardLine> RecordsCardLines(const RaceResult& result, const RaceRecords& before) {
    std::vector<CardLine> lines;
    if (SameRecords(before, kNoRecords)) {
        lines.push_back(CardLine{"FIRST RACE: NO RECORDS YET", false});
        AddFigures(lines, result, nullptr);
    } else {
        lines.push_back(Beside("", "RACE", "RECORD", false));
        AddFigures(lines, result, &before);
    }
    return lines;
}

std::vector<CardLine> FiguresCardLines(const RaceResult& result) {
    std::vector<CardLine> lines;
    AddFigures(lines, result, nullptr);
    return lines;
}

std::vector<std::string> TitleRecordsLines(const RaceRecords& records) {
    if (SameRecords(records, kNoRecords)) return {};
    return {"YOUR RECORDS  BEST LAP " + RecordTime(records.bestLapMs),
            "MOST LAPS " + std::to_string(records.mostLaps) + "  BEST POS " + RecordPlace(records.bestPosition)};
}

std::string CardTime(uint32_t ms) {
    const uint32_t seconds = ms / 1000u;
    char text[24];
    // Hours appear only from 3600 seconds on: 62345 gives "1:02.345" and 3723456 gives
    // "1:02:03.456".
    if (seconds < 3600u) {
        std::snprintf(text, sizeof text, "%u:%02u.%03u", seconds / 60u, seconds % 60u, ms % 1000u);
    } else {
        std::snprintf(text, sizeof text, "%u:%02u:%02u.%03u", seconds / 3600u, seconds / 60u % 60u, seconds % 60u,
                      ms % 1000u);
    }
    return text;
}

std::vector<std::string> ResultCardLines(const RaceResult& result, const RecordsBeaten& beaten) {
    std::vector<std::string> lines;
    AddLine(lines, "TIME", CardTime(result.raceMs), false);
    AddLine(lines, "LAPS", std::to_string(result.laps), beaten.laps);
    AddLine(lines, "BEST LAP", result.bestLap == 0 ? "NONE" : CardTime(result.bestLapMs), beaten.bestLap);
    AddLine(lines, "BEST POS", result.raced ? Place(result.bestPosition) : "NONE", beaten.bestPosition);
    AddLine(lines, "FINAL POS", result.raced ? Place(result.lastPosition) : "NONE", beaten.finalPosition);
    return lines;
}
