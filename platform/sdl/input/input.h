#pragma once
// Keyboard, mouse, touch and game controllers, read through SDL's events
// (host.h: HostPollInput, HostKeyDown).
//
//   Left arrow, d-pad left, left stick left     steer left  (kLandscapeLeftKey)
//   Right arrow, d-pad right, left stick right  steer right (kLandscapeRightKey)
//   Up, Space, controller A, right trigger      accelerate  (kAccelerateKey)
//   click, touch, controller Start              a tap
//   Escape, the window's close button           the quit message
//   F11, Alt+Enter                              full screen on and off
//   P, controller Back                          pause and go on (time/pause.h)
//   the window losing the focus, minimised      pause, until it has it back
//   M; - and = (and the keypad's)               mute; softer and louder
//                                               (audio/sound_level.h, video/overlay.h)
