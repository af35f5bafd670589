#pragma once
// The program's icon on the game window, at 64 and 256 pixels where the
// window system takes more than one (X11).
#include <SDL.h>

void SetWindowIcon(SDL_Window* window);
