// Time from SDL's millisecond clock.
#include <SDL.h>

#include "platform/host.h"

uint32_t HostTickCount() {
    return SDL_GetTicks();
}

void HostSleep(uint32_t milliseconds) {
    SDL_Delay(milliseconds);
}
