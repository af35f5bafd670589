#pragma once
// Recordings for the board's tests, made as the game makes them: the
// header, the pass lines and the end line over them.
#include <cstdint>
#include <string>
#include <vector>

#include "host/recording/script_pass.h"

// The passes of the lap script (tests/track/full_lap.txt), which completes
// one lap.
std::vector<ScriptPass> FullLapPasses();

// The passes of the two laps' script (tests/track/two_laps.txt), whose
// second lap is the faster.
std::vector<ScriptPass> TwoLapPasses();

// The same passes each a millisecond longer: the same frames (the game
// moves by the frame) on a slower clock, so a slower lap.
std::vector<ScriptPass> SlowLapPasses();

// A recording of `passes`, made with this build's resources (or `resources`)
// on `date` (seconds since 1970), which makes recordings of one race differ.
std::string RecordingOf(const std::vector<ScriptPass>& passes, int64_t date = 1'700'000'000);
std::string RecordingOf(const std::vector<ScriptPass>& passes, int64_t date, uint32_t resources);

// The best lap the replay of `passes` shows, run in this process.
uint32_t ReplayedBestLapMs(const std::vector<ScriptPass>& passes);
