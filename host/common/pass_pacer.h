#pragma once
// The pace of the game's passes on the desktop and in the browser: every
// pass of the game's loop starts a fixed time after the previous one
// started, however long its work and presentation took, so that the game
// runs at its design rate on any machine. Plain arithmetic on microseconds,
// no clock: the host's timing feeds it the time (host/desktop/timing.cpp,
// host/web/timing.cpp).
#include <cstdint>

struct PassPacer {
    uint64_t lastStart;  // microseconds
    bool started;
};

// When the next pass is to start, `interval` microseconds after the last one
// started. A pass that ran late is followed at once (the start is `now`) and
// the schedule is taken up from there: passes are never bunched together to
// catch up. The first pass starts `interval` after `now`.
uint64_t NextPassStart(const PassPacer& pacer, uint64_t now, uint64_t interval);

// The pass has started at `start`.
void PassStarted(PassPacer& pacer, uint64_t start);
