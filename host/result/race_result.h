#pragma once
// What a race came to, as the game's own state shows it after each race
// frame: the race clock, the laps completed and their times, the best
// position reached and the last. The host notes it and never writes to the
// game; the desktop's result card, the browser's end notice and the replay
// tool's summary all show this record.
#include <cstdint>

// The laps whose times are kept one by one; a race may run for hours, so
// later laps are still counted and the best lap still found, but their
// times are not kept.
constexpr int32_t kKeptLapTimes = 100;

struct RaceResult {
    bool raced;                     // a race frame has been noted
    uint32_t raceMs;                // the race clock, in milliseconds; it never goes back
    uint32_t shownMs;               // the clock as last read, within its turn of 256 minutes
    int32_t laps;                   // laps completed: the most the car has reached
    uint32_t lapStartMs;            // the race time at the last lap's end (0 before)
    uint32_t lapMs[kKeptLapTimes];  // lap N's time at [N - 1], for the first kKeptLapTimes laps
    uint32_t lastLapMs;             // the last completed lap's time, kept or not
    int32_t bestLap;                // the number of the fastest lap, 0 when none is completed
    uint32_t bestLapMs;             // its time
    int32_t bestPosition;           // the best place reached (1 is the lead), 0 before any race frame
    int32_t lastPosition;           // the place on the last race frame noted
};

// Ready for a new race: nothing noted.
void StartRaceResult(RaceResult& result);

// A lap completed at the race time noted: its time kept, the best lap
// found. NoteRaceFrame calls it for each lap the car has reached.
void CompleteLap(RaceResult& result);

// Notes the game's state after a race frame. Nothing on the title or before
// the race's first frame. Calling it again on the same state changes
// nothing, so a host may call it once a pass at any point after the race
// frame.
void NoteRaceFrame(RaceResult& result);

// The times of the laps kept: laps up to kKeptLapTimes.
int32_t KeptLapCount(const RaceResult& result);
