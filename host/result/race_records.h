#pragma once
// The player's records over all races, and which of them a race beat.
#include <cstdint>

#include "host/result/race_result.h"

// 0 in a field is "none yet".
struct RaceRecords {
    int32_t mostLaps;
    uint32_t bestLapMs;
    int32_t bestPosition;       // 1 is the lead
    int32_t bestFinalPosition;  // the place at a race's end
};

constexpr RaceRecords kNoRecords{0, 0, 0, 0};

struct RecordsBeaten {
    bool laps;
    bool bestLap;
    bool bestPosition;
    bool finalPosition;
};

bool SameRecords(const RaceRecords& a, const RaceRecords& b);

// Which records the race beat. Where there is none yet, anything the race
// did beats it; a race without a completed lap beats no lap record, and one
// that never ran a race frame beats nothing.
RecordsBeaten CompareWithRecords(const RaceResult& result, const RaceRecords& records);

// Whether the race is the records' race, the one kept to be watched again
// (the desktop's best-race.txt): it drove more laps than any race before
// it, or as many as the most and a lap faster than any before it.
bool IsRecordsRace(const RaceResult& result, const RaceRecords& records);

// The records with what the race beat put in.
void KeepRecords(RaceRecords& records, const RaceResult& result);
