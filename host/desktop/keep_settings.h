#pragma once
// What the player changed is kept while the desktop host waits or runs
// (run_settings.h): the settings once they are due, and at once when an
// ending signal has come or the display was lost, with the recording so far
// (desktop_run.h), before the program ends.
//
// The ending signals (ending_signals.h: SIGTERM, SIGINT and SIGHUP; the
// console's control events on Windows) end the game as they would have,
// but only after what it keeps for the player is written: the handler just
// notes the signal. While the game runs, its input ends it as the close
// button does (input.cpp), so that the trace ends on the same pass as the
// recording, with the game's own ending; then the program ends by that
// same signal (EndBySignal). Elsewhere (the result card) KeepSettings,
// which the host calls at least every tenth of a second, ends it at once.
// A lost display (system_hooks.h) ends the game the same way, then the
// program with status 1.
#include "host/desktop/ending_signals.h"

// The game window's display is lost: from now on the game ends as on an
// ending signal.
void NoteLostDisplay();

// Whether an ending signal has come, or the display was lost.
bool GameMustEnd();

// Called at least every tenth of a second outside the game's own run:
// the settings once they are due; on an ending signal, EndBySignal.
void KeepSettings();

// The settings written and the recording kept, then the program ended by
// the signal that came, as if it had not been caught; after a lost display,
// with status 1 and none of SDL's exit handlers (they would wait on the
// lost connection).
[[noreturn]] void EndBySignal();

// The settings once they are due, the ending signals left to the caller.
void KeepDueSettings();
