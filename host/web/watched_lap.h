#pragma once
// Watching one lap of a recording, as the board's page asks (the lap's
// number, from the board's replay of the race): the passes before that
// lap begins run four times as fast and unheard, as if the player held the
// faster key, and from its start on the watch is in real time, with its
// sound. The laps are counted by the race's result (host/result/
// race_result.h), the rule the board counted them by; the first lap begins
// as the race clock starts.
#include "host/result/race_result.h"

// As the run starts: the lap the page names, or none.
void ReadWatchedLap();

// Before each pass, from the result noted after the last: whether the
// watch is still leading up to its lap. The page is told once when the lap
// begins.
bool LeadingUpToWatchedLap(const RaceResult& result);
