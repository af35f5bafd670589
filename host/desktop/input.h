#pragma once
// Keyboard, mouse, touch and game controllers, read through SDL's events
// (host.h: HostPollInput, HostKeyDown).
//
//   Left arrow, A, d-pad left, left stick left  steer left  (kLandscapeLeftKey)
//   Right arrow, D, d-pad right, stick right    steer right (kLandscapeRightKey)
//   Up, Space, W, controller A, right trigger   accelerate  (kAccelerateKey)
//                                               (the keys as the settings set
//                                               them: rules/driving_keys.h)
//   click, touch, controller Start              on the title a tap; in a race it
//                                               asks first, and again is the tap
//                                               (a click or touch once the
//                                               question is half a second in
//                                               sight, so a double click asks)
//   Enter, the keypad's Enter                   on the title a tap; the answer
//                                               that ends the race when asked
//   Escape                                      on the title the quit message;
//                                               in a race it asks, or goes on
//   the window's close button                   the quit message, at once
//   F11, Alt+Enter                              full screen on and off
//   P, controller Back                          pause and go on
//                                               (host/common/game_pause.h)
//   the window losing the focus, minimised      pause, until it has it back
//   M; - and = (and the keypad's)               mute; softer and louder
//                                               (host/common/host_keys.h, overlay.h)
//   watching a recording (--watch): Escape stops, P and Back pause, the
//   right arrow or a controller's right shoulder held runs it four times as
//   fast; clicks, touches, Start and Enter do nothing
