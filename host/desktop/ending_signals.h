#pragma once
// SIGTERM, SIGINT and SIGHUP (a logout, a closed terminal, kill) end the
// game as they would have, but only after what it keeps for the player is
// written: the handler just notes the signal, and the host's input poll,
// which runs at least every tenth of a second, saves and then ends the
// program by that same signal (EndBySignal). SDL's own handlers, which
// would turn two of them into a close request, are left out.
void WatchEndingSignals();

// The ending signal that came; 0 while none has.
int EndingSignal();

// Ends the program by the signal, as if it had not been caught.
[[noreturn]] void EndBySignal(int signal);
