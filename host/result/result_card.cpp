#include "host/result/result_card.h"

#include <cstdio>

namespace {

// The labels are padded to one column, the figures after them.
constexpr size_t kLabelColumn = 10;
constexpr char kRecordMark[] = " RECORD";

// 1ST, 2ND, 3RD, 4TH ... 11TH, 12TH, 13TH ... 21ST.
std::string Place(int32_t place) {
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
    line.resize(kLabelColumn, ' ');
    line += figure;
    if (record && line.size() + sizeof kRecordMark - 1 > kCardLineLength) {
        lines.push_back(line);
        line.assign(kLabelColumn - 1, ' ');
    }
    if (record) line += kRecordMark;
    lines.push_back(line);
}

}  // namespace

std::string CardTime(uint32_t ms) {
    const uint32_t seconds = ms / 1000u;
    char text[24];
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
