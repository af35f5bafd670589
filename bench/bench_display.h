#pragma once
// GameGlobals as start-up leaves them on the headless 240 x 320 display,
// drawing into the given 320 x 240 BackBuffer.
#include <cstdint>

void UseHeadlessDisplay(uint16_t* backBuffer);
