#pragma once
// What the player changed is kept while the desktop host waits or runs
// (run_settings.h): the settings once they are due, and at once when an
// ending signal has come, with the recording so far (desktop_run.h),
// before that signal ends the program.
//
// SIGTERM, SIGINT and SIGHUP (a logout, a closed terminal, kill) end the
// game as they would have, but only after what it keeps for the player is
// written: the handler just notes the signal, and KeepSettings, which the
// host calls at least every tenth of a second, saves and then ends the
// program by that same signal. SDL's own handlers, which would turn two of
// them into a close request, are left out.

// Before SDL starts: the ending signals are noted from now on.
void CatchEndingSignals();

// Called at least every tenth of a second.
void KeepSettings();
