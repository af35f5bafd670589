#pragma once
// The game's time on the desktop (host.h: HostTickCount, HostSleep). The tick
// count is SDL's milliseconds less the time the game was held still (the
// pause, host/common/pausable_clock.h), so the game never sees a pause, read
// once per pass as its sleep ends (desktop_run.h); the sleep
// keeps the pace of host/common/pass_pacer.h.
#include <cstdint>

// Holds the game's time still from now on (true) or lets it run on (false).
void HoldGameTime(bool held);

// Implemented by the input (input.cpp): answers what the player, the window
// and the ending signals said during a long wait (a watched pass's); true
// once the quit message is queued, which ends the wait.
bool AnswerInputDuringWait();

// With KELVARIN_PASS_STATS set in the environment: the pace of the last ten
// seconds of passes on standard error.
void ReportPassStats();
