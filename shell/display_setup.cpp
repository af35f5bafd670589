/*
 * Copies the display's reported size and row pitch into globals, then stores width and height
 * exchanged for the buffer: a 240 by 320 screen gives a 320 by 240 buffer.
 */
#include "shell/display_setup.h"

#include "core/game_globals.h"

void TakeDisplayProperties(const GXDisplayProperties& display) {
    globals.screenWidth = static_cast<int32_t>(display.cxWidth);
    globals.screenHeight = static_cast<int32_t>(display.cyHeight);
    globals.screenPitch = display.cbyPitch;
    globals.bufferWidth = static_cast<int32_t>(display.cyHeight);
    globals.bufferHeight = static_cast<int32_t>(display.cxWidth);
}
