#pragma once
// Keyboard, mouse and touch in the page, and the on-screen touch controls
// (host.h: HostPollInput, HostKeyDown).
//
//   Left arrow, on-screen "steer left"     steer left  (kLandscapeLeftKey)
//   Right arrow, on-screen "steer right"   steer right (kLandscapeRightKey)
//   Up, Space, on-screen "accelerate"      accelerate  (kAccelerateKey)
//   click or touch on the canvas           a tap
//   Escape                                 the quit message
//   F11, Alt+Enter                         full screen on and off
//   P                                      pause and go on (pause.h)
//   the page losing the focus              pause, until it has it back
//   M; - and = (and the keypad's)          mute; softer and louder, kept
//                                          (stored_level.h, overlay.h)
//
// Events arrive between the game's passes; taps and the quit wait for the
// game's next look at its queue.

// Starts listening to the page.
void ListenForInput();

// The on-screen controls (page.js): control 0 steers left, 1 steers right,
// 2 accelerates; `down` is 1 while a finger holds it.
extern "C" void WebHoldControl(int control, int down);

// The on-screen pause button: P.
extern "C" void WebTogglePause();
