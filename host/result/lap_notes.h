#pragma once
// What the window hosts show of the laps over the picture while racing
// (and watching): as the player's car crosses the line, for a few seconds
// of race time, the lap's number and time and how it compares with the
// race's best lap; between laps a small line with the lap being driven and
// the best lap so far. Drawn by each host over the window, never into the
// game's display. Plain text from the race's result (race_result.h).
#include <cstdint>
#include <string>
#include <vector>

#include "host/result/race_result.h"

// How long the note of a lap stays, in race time: it waits out a pause.
constexpr uint32_t kLapNoteShown = 4000;  // milliseconds

// The note of the lap just completed, while it is shown: "LAP 3 1:02.345"
// and "+1.234" (slower than the race's best lap by that) or "BEST LAP" (the
// fastest so far, from the second lap on). Empty otherwise.
std::vector<std::string> LapNoteLines(const RaceResult& result);

// The small line between laps: "LAP 4  BEST 1:02.345", or "LAP 1" before a
// lap is completed. Empty before the race's first frame.
std::string LapLine(const RaceResult& result);

// What the player chose to see of them (the desktop's settings, the page's
// kept choices).
struct LapNotesShown {
    bool notes;  // the note as each lap is completed
    bool line;   // the small line between laps
};
