// The error box: the text goes to standard error first, so that it is seen
// even where no box can be shown (no display), then SDL shows the box.
#include <SDL.h>

#include <cstdio>

#include "platform/host.h"
#include "platform/sdl/display.h"

void HostShowError(const char* caption, const char* text) {
    std::fprintf(stderr, "%s\n%s\n", caption, text);
    std::fflush(stderr);
    // Without a display SDL answers at once with a failure; the text is
    // already out, so the program just goes on.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, caption, text, GameWindow());
}
