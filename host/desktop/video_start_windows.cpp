// SDL's video on Windows: the desktop's own driver, which every session that
// starts a window program has; there is no display to choose or wait for.
#include <SDL.h>

#include "host/desktop/sdl_start.h"

bool StartVideo() { return StartSdlSubsystems(SDL_INIT_VIDEO); }

bool SessionDisplayFailed() { return false; }
