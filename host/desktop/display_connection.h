#pragma once
// When the connection to the X server is lost (the server ends, an ssh -X
// session drops), Xlib's own answer is to exit the process, and SDL's exit
// handler then waits on the dead connection for ever. The host answers
// first instead: a clear message, the settings saved and the race kept
// (recording/desktop_run.h), and an immediate exit with status 1.
void WatchDisplayConnection();
