#include "host/desktop/sdl_start.h"

#include <SDL.h>

#include <cstdlib>

bool StartSdlSubsystems(uint32_t flags) {
    static bool quitAtExit = false;
    if (!quitAtExit) {
        std::atexit(SDL_Quit);
        quitAtExit = true;
    }
    return SDL_InitSubSystem(flags) == 0;
}
