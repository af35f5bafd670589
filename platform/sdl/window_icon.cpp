/*
 * Leaves the window's icon as it is: the call does nothing.
 */
#include "platform/sdl/window_icon.h"

void SetWindowIcon(SDL_Window*) {}
