#pragma once
// The program's icon on the game window.
#include <SDL.h>

void SetWindowIcon(SDL_Window* window);
