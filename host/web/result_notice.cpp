#include "host/web/result_notice.h"

#include <cstdio>

#include "host/recording/recorded_run.h"
#include "host/result/race_records.h"
#include "host/result/race_result.h"
#include "host/result/records_text.h"
#include "host/result/result_card.h"
#include "host/web/kept_races.h"
#include "host/web/overlay.h"
#include "host/web/page_storage.h"

namespace {

constexpr char kRecordsKey[] = "kelvarin.records";

// A fresh game is a fresh module in the page, so the result starts empty.
RaceResult result{};

// The card's lines, those that beat a record marked.
std::string CardText(const std::vector<CardLine>& lines) {
    std::string text;
    for (const CardLine& line : lines) text += line.text + (line.beaten ? "  NEW RECORD\n" : "\n");
    return text;
}

RaceRecords ReadRecords(std::string& kept) {
    StoredText(kRecordsKey, kept);
    std::string problems;
    RaceRecords records = ParseRecords(kept, problems);
    if (!problems.empty()) std::fprintf(stderr, "The kept records had lines left out:\n%s", problems.c_str());
    return records;
}

}  // namespace

void NoteResultAfterPass() {
    static const RaceRecords records = KeptRecords();
    NoteRaceFrame(result);
    ShowLaps(result, records);
}

const RaceResult& NotedRaceResult() { return result; }

RaceRecords KeptRecords() {
    std::string kept;
    return ReadRecords(kept);
}

std::string EndOfGameResult() {
    if (!result.raced) return "";
    // A watched recording's race is shown, but it is not the player's: it
    // sets no record.
    if (RunPasses().Watching()) return CardText(FiguresCardLines(result));
    std::string kept;
    RaceRecords records = ReadRecords(kept);
    const RaceRecords before = records;
    if (IsRecordsRace(result, before)) StoreText(kBestRaceKey, RecordingToKeep());
    KeepRecords(records, result);
    if (!SameRecords(records, before)) StoreText(kRecordsKey, UpdatedRecordsText(kept, records));
    return CardText(RecordsCardLines(result, before));
}
