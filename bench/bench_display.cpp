#include "bench/bench_display.h"

#include "platform/headless/headless_host.h"
#include "core/game_globals.h"

void UseHeadlessDisplay(uint16_t* backBuffer) {
    globals.screenWidth = kHeadlessDisplayWidth;
    globals.screenHeight = kHeadlessDisplayHeight;
    globals.screenPitch = kHeadlessDisplayPitch;
    globals.bufferWidth = kHeadlessDisplayHeight;
    globals.bufferHeight = kHeadlessDisplayWidth;
    globals.backBuffer = backBuffer;
}
