/*
 * Holds a race against the player's records. CompareWithRecords makes each decision, and the two
 * functions after it build on its answer. KeepRecords overwrites what the race is compared with,
 * so IsRecordsRace has to be asked first.
 */
#include "host/result/race_records.h"

bool SameRecords(const RaceRecords& a, const RaceRecords& b) {
    return a.mostLaps == b.mostLaps && a.bestLapMs == b.bestLapMs && a.bestPosition == b.bestPosition &&
           a.bestFinalPosition == b.bestFinalPosition;
}

RecordsBeaten CompareWithRecords(const RaceResult& result, const RaceRecords& records) {
    RecordsBeaten beaten{false, false, false, false};
    if (!result.raced) return beaten;
    beaten.laps = result.laps > records.mostLaps;
    // Without a completed lap bestLapMs is 0, which would beat any time kept, so bestLap is tested
    // first.
    beaten.bestLap = result.bestLap != 0 && (records.bestLapMs == 0 || result.bestLapMs < records.bestLapMs);
    beaten.bestPosition = records.bestPosition == 0 || result.bestPosition < records.bestPosition;
    beaten.finalPosition = records.bestFinalPosition == 0 || result.lastPosition < records.bestFinalPosition;
    return beaten;
}

bool IsRecordsRace(const RaceResult& result, const RaceRecords& records) {
    const RecordsBeaten beaten = CompareWithRecords(result, records);
    // With 5 as the most laps, a 3-lap race holding the fastest lap does not count.
    return beaten.laps || (beaten.bestLap && result.laps == records.mostLaps);
}

void KeepRecords(RaceRecords& records, const RaceResult& result) {
    const RecordsBeaten beaten = CompareWithRecords(result, records);
    if (beaten.laps) records.mostLaps = result.laps;
    if (beaten.bestLap) records.bestLapMs = result.bestLapMs;
    if (beaten.bestPosition) records.bestPosition = result.bestPosition;
    if (beaten.finalPosition) records.bestFinalPosition = result.lastPosition;
}
