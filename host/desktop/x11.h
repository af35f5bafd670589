#pragma once
// What the host does on X11 beyond SDL, through Xlib's own functions: looked
// up in the Xlib that SDL has loaded itself, so that the game links no X
// library of its own. Each does nothing when SDL does not run on X11.
#include <SDL.h>

// When the connection to the X server is lost (the server ends, an ssh -X
// session drops), Xlib's own answer is to exit the process, and SDL's exit
// handler then waits on the dead connection for ever. The host answers
// first instead: a clear message, the settings saved and the race kept
// (desktop_run.h), and an immediate exit with status 1.
void CatchLostDisplay();

// The window's large icon (256 pixels) beside the one SDL offers.
void OfferLargeIcon(SDL_Window* window);
