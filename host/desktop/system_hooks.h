#pragma once
// What the host does on the system beyond SDL, through the system's own
// libraries. On Linux (system_hooks.cpp) that is X11's Xlib and ALSA, whose
// functions are looked up in the libraries SDL has loaded itself, so that
// the game links neither; each does nothing when SDL does not run on them.
// On Windows (system_hooks_windows.cpp) the window's large icon is the
// program's own, and there is nothing else to do.
#include <SDL.h>

// When the connection to the X server is lost (the server ends, an ssh -X
// session drops), Xlib's own answer is to exit the process, and SDL's exit
// handler then waits on the dead connection for ever. The host answers
// first instead: a clear message, the settings saved and the race kept
// (desktop_run.h), and an immediate exit with status 1.
void CatchLostDisplay();

// The window's large icon (256 pixels) beside the one SDL offers.
void OfferLargeIcon(SDL_Window* window);

// The ALSA library writes its own lines on standard error when it finds no
// sound device; the host says so once itself, so ALSA's are kept out.
void QuietSoundLibrary();
