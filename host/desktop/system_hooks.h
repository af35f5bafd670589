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
// first instead, with a clear message. The connection of the game's window
// (EndRunWhenDisplayLost), where Xlib lets a program go on without it
// (Xlib 1.7 and later), is given up: every call on it fails quietly from
// then on, and the game ends its run as on an ending signal
// (keep_settings.h), so that its trace and its recording end on the same
// whole pass, then the program with status 1. Any other connection lost,
// or that one with an older Xlib, ends the program at once, with status 1,
// once the settings are saved and the race kept (desktop_run.h).
void CatchLostDisplay();

// The game's window has been made: its connection lost ends the run, as
// above.
void EndRunWhenDisplayLost(SDL_Window* window);

// The window's large icon (256 pixels) beside the one SDL offers.
void OfferLargeIcon(SDL_Window* window);

// The ALSA library writes its own lines on standard error when it finds no
// sound device; the host says so once itself, so ALSA's are kept out.
void QuietSoundLibrary();
