// The console's control events. Ctrl+C and Ctrl+Break are noted and the
// game goes on to end by them; for a closed console, a logoff or a shutdown
// the system ends the program as soon as the handler returns, so the
// handler waits there while the game keeps what it must and exits (the
// system gives it five seconds at least).
#include <windows.h>

#include <atomic>

#include "host/desktop/ending_signals.h"

namespace {

std::atomic<bool> endingEventCame{false};

BOOL WINAPI NoteEvent(DWORD event) {
    endingEventCame = true;
    if (event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT) return TRUE;
    ::Sleep(INFINITE);
    return TRUE;
}

}  // namespace

void CatchEndingSignals() { ::SetConsoleCtrlHandler(NoteEvent, TRUE); }

bool EndingSignalCame() { return endingEventCame; }

// The status a console program ended by Ctrl+C has.
void EndByCaughtSignal() { ::ExitProcess(STATUS_CONTROL_C_EXIT); }
