#pragma once
// What the host does on X11 beyond SDL, through Xlib's own functions: looked
// up in the Xlib that SDL has loaded itself, so that the game links no X
// library of its own. Each does nothing when SDL does not run on X11.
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
