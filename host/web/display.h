#pragma once
// The game's canvas in the page (<canvas id="screen">): its 320 x 240
// backing store holds the display turned upright (frame_layout.h); it is
// shown magnified by the largest whole number of device pixels that fits
// the room the page leaves it beside its controls, turned where only that
// fits (page.js places it).
#include <cstdint>

// The display pixel shown at a point of the canvas, in CSS pixels from the
// top-left corner of the picture as shown (turned or not).
void CanvasPointToDisplay(double x, double y, int32_t& displayX, int32_t& displayY);
