#pragma once
// The game window's message queue, kept by the platform layer. The hosts put
// taps into it; PostQuitMessage (or, for the host, QueueQuit) puts the quit
// message into it.
#include "port/wince.h"

// Queues one tap (WM_LBUTTONDOWN) for the game window.
void QueueTap(int32_t x, int32_t y);

// Posts the quit message on the host's behalf (the end of a replay script):
// the same as PostQuitMessage, but not recorded as a call of the program's.
void QueueQuit();

// Forgets the window class, the window and every queued message, as at
// program start; for tools and tests that run the game more than once in
// one process.
void ResetPlatformWindow();
