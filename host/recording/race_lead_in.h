#pragma once
// What is shown of a run before its race, watched in the window or made
// into a video: the last second before the race's first frame. A recording
// holds all the time its player spent before the race (the title for as
// long as it was looked at, the run before and its result card after
// "race again"), which nobody needs to see again; the passes before that
// second are run at once, unshown, and the game still sees their DTs.
#include <cstdint>
#include <vector>

#include "host/recording/script_pass.h"

constexpr uint32_t kRaceLeadInMilliseconds = 1000;

// The first pass to show (passes count from 1): of the passes before the
// one of the script's first tap, which starts the race and draws its first
// frame, those whose DTs come to at most kRaceLeadInMilliseconds before it
// are shown. 1 for a script without a tap: without a race all is shown.
int32_t FirstShownPass(const std::vector<ScriptPass>& script);
