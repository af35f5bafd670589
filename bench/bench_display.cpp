/*
 * Passes the display's properties to the game's set-up code, then stores the caller's buffer
 * pointer uncopied.
 */
#include "bench/bench_display.h"

#include "core/game_globals.h"
#include "port/gapi.h"
#include "shell/display_setup.h"

void UseHeadlessDisplay(uint16_t* backBuffer) {
    TakeDisplayProperties(GXGetDisplayProperties());
    globals.backBuffer = backBuffer;
}
