#pragma once
// The game's canvas in the page (<canvas id="screen">): its 320 x 240
// backing store holds the display turned upright (frame_layout.h); the page
// shows it magnified by the largest whole number that fits the window,
// centred on black.
#include <cstdint>

#include "platform/frame_layout.h"

// Where the canvas stands in the window now.
FrameLayout CanvasLayout();
