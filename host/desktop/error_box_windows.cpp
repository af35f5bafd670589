// The system's message box, shown by SDL from the game's own thread; it
// ends with the game.
#include <SDL.h>

#include "host/desktop/display.h"
#include "host/desktop/error_box.h"

void ShowErrorBox(const char* caption, const char* text) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, caption, text, GameWindow());
}
