#pragma once
// The signals that end the game, noted as they come; what the game does
// then is keep_settings.h's. On Linux (ending_signals.cpp): SIGTERM, SIGINT
// and SIGHUP (kill, Ctrl+C, a closed terminal or a logout), SDL's own
// handlers, which would turn two of them into a close request, left out. On
// Windows (ending_signals_windows.cpp): the control events of the console
// the game was started from (Ctrl+C, Ctrl+Break, its window closed, a
// logoff, a shutdown), which the system delivers on a thread of its own.

// Before SDL starts: the ending signals are noted from now on.
void CatchEndingSignals();

// Whether an ending signal has come.
bool EndingSignalCame();

// Ends the program by the signal that came, as if it had not been caught.
[[noreturn]] void EndByCaughtSignal();
