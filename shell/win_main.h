#pragma once
// The program's start-up and its main loop, as WinMain runs them, in two
// steps that a host can also drive itself: the desktop and headless hosts
// call WinMain, which runs the passes back to back; the browser host runs
// one pass from each of the page's frame callbacks that is due.
#include "port/wince.h"

// What WinMain returns when start-up fails.
inline constexpr int kStartUpFailureExit = -1;

// Start-up in its fixed order. On a failure the error box has been shown,
// nothing is released, and the program is to end with kStartUpFailureExit.
bool StartProgram(HINSTANCE instance);

// One pass of the main loop: the message drain, the pass's sleep, then the
// title or one race frame. False once the drain has fetched the quit
// message and the game has shut down: the program then ends with exit code
// 0 and no pass is run again.
bool RunProgramPass();
