/*
 * Starts SDL's subsystems on demand and holds the latest failure text.
 */
#include "host/desktop/sdl_start.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>

namespace {

char failureReason[1024] = {};  // for the error box; empty: none

}  // namespace

bool StartSdlSubsystems(uint32_t flags) {
    static bool quitAtExit = false;
    // Registered once, even if this first start fails.
    if (!quitAtExit) {
        std::atexit(SDL_Quit);
        quitAtExit = true;
    }
    return SDL_InitSubSystem(flags) == 0;
}

// Copied, so `reason` need not outlive the call; cut at 1023 characters.
void NoteFailureReason(const char* reason) { std::snprintf(failureReason, sizeof failureReason, "%s", reason); }

const char* FailureReason() { return failureReason; }
