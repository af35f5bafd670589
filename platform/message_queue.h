#pragma once
// The game window's message queue, kept by the platform layer. The hosts put
// taps into it; PostQuitMessage puts the quit message into it.
#include "platform/wince.h"

// Queues one tap (WM_LBUTTONDOWN) for the game window.
void QueueTap(int32_t x, int32_t y);
