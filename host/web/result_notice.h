#pragma once
// The race's result in the page, as the desktop keeps it
// (host/result/): noted from the game's state after every pass, and
// shown in the end notice when the game ends, each figure beside the
// player's record it is held against, those that beat it marked (the
// first race says so instead). The records are kept in localStorage
// ("kelvarin.records") as the same text as the desktop's records.ini, so a
// later visit races against them.
#include <string>

#include "host/result/race_records.h"
#include "host/result/race_result.h"

// After each pass of the game's loop (the overlay tells the laps from it).
void NoteResultAfterPass();

// The race's result as noted after the last pass.
const RaceResult& NotedRaceResult();

// The player's records as kept in the page.
RaceRecords KeptRecords();

// The result card's lines, one a line; the records updated and kept, and
// the race kept as the best when it is the records' race (kept_races.h),
// not for a watched recording. Empty when no race was run.
std::string EndOfGameResult();
