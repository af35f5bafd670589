#pragma once
// Keyboard, mouse, touch, the on-screen touch controls and game controllers
// in the page (host.h: HostPollInput, HostKeyDown; gamepads.h).
//
//   Left arrow, on-screen "steer left"     steer left  (kLandscapeLeftKey)
//     d-pad or left stick left
//   Right arrow, on-screen "steer right"   steer right (kLandscapeRightKey)
//     d-pad or left stick right
//   Up, Space, on-screen "accelerate"      accelerate  (kAccelerateKey)
//     controller A or right trigger
//   click or touch on the canvas, Start    a tap
//   Escape                                 the quit message
//   F11, Alt+Enter                         full screen on and off
//   P, on-screen pause, controller Back    pause and go on (pause.h)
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
