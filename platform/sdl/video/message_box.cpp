// The error box: the text goes to standard error first, so that it is seen
// even where no box can be shown (no display), then SDL shows the box. The
// host's reason for the failure, when it has one, is the box's last line.
#include <SDL.h>

#include <cstdio>

#include "platform/host.h"
#include "platform/sdl/system/failure_reason.h"
#include "platform/sdl/video/display.h"

void HostShowError(const char* caption, const char* text) {
    char boxText[1600];
    const char* reason = FailureReason();
    if (reason[0] != '\0') {
        std::snprintf(boxText, sizeof boxText, "%s\n\n(%s)", text, reason);
    } else {
        std::snprintf(boxText, sizeof boxText, "%s", text);
    }
    std::fprintf(stderr, "%s\n%s\n", caption, boxText);
    std::fflush(stderr);
    // Without a display SDL answers at once with a failure; the text is
    // already out, so the program just goes on.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, caption, boxText, GameWindow());
}
