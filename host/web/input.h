#pragma once
// Keyboard, mouse, touch, the on-screen touch controls and game controllers
// in the page (host.h: HostPollInput, HostKeyDown; gamepads.h).
//
//   Left arrow, A; on-screen "steer left"    steer left  (kLandscapeLeftKey)
//     d-pad or left stick left
//   Right arrow, D; on-screen "steer right"  steer right (kLandscapeRightKey)
//     d-pad or left stick right
//   Up, Space, W; on-screen "accelerate"     accelerate  (kAccelerateKey)
//     controller A or right trigger
//   (the keys are the desktop's defaults, host/common/driving_keys.h)
//   click or touch on the canvas, Start      on the title a tap; in a race
//                                            the question before it ends,
//                                            then the tap that ends it
//   Enter, the keypad's Enter                the same
//   Escape                                   in a race the question; it
//                                            never ends the game here
//   F11, Alt+Enter                           full screen on and off
//   P, on-screen pause, controller Back      pause and go on, or go on from
//                                            the question
//                                            (host/common/game_pause.h)
//   the page losing the focus                pause, until it has it back
//   M; - and = (and the keypad's);           mute; softer and louder, kept
//     on-screen sound's mute, - and +        (stored_level.h, overlay.h)
//
// Watching a recording (web_run.h), the taps, Enter and Start do nothing,
// Escape stops it, and the right arrow or a controller's right shoulder
// held runs it four times as fast.
//
// Events arrive between the game's passes; taps wait for the game's next
// look at its queue, one a pass (host/recording/recorded_run.h).

// Starts listening to the page.
void ListenForInput();

// The on-screen controls (page.js): control 0 steers left, 1 steers right,
// 2 accelerates; `down` is 1 while a finger holds it.
extern "C" void WebHoldControl(int control, int down);

// The on-screen pause button: P.
extern "C" void WebPauseButton();

// The on-screen sound button's panel: action 0 is M (mute, or sound
// again), 1 is - (softer), 2 is = (louder).
extern "C" void WebSoundButton(int action);

// The page is to watch a replay: the game on its title ends at its next
// pass. Nothing in a race.
extern "C" void WebEndTitle();
