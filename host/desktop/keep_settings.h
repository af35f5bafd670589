#pragma once
// What the player changed is kept while the desktop host waits or runs
// (run_settings.h): the settings once they are due, and at once when an
// ending signal has come, with the recording so far (desktop_run.h),
// before that signal ends the program.
//
// The ending signals (ending_signals.h: SIGTERM, SIGINT and SIGHUP; the
// console's control events on Windows) end the game as they would have,
// but only after what it keeps for the player is written: the handler just
// notes the signal. While the game runs, its input ends it as the close
// button does (input.cpp), so that the trace ends on the same pass as the
// recording, with the game's own ending; then the program ends by that
// same signal (EndBySignal). Elsewhere (the result card) KeepSettings,
// which the host calls at least every tenth of a second, ends it at once.
#include "host/desktop/ending_signals.h"

// Called at least every tenth of a second outside the game's own run:
// the settings once they are due; on an ending signal, EndBySignal.
void KeepSettings();

// The settings written and the recording kept, then the program ended by
// the signal that came, as if it had not been caught.
[[noreturn]] void EndBySignal();

// The settings once they are due, the ending signals left to the caller.
void KeepDueSettings();
