#pragma once
// Where a host's window (the desktop's, the browser page's canvas) shows the
// emulated display. The display is the
// handheld's portrait screen, 240 x 320 RGB565; the game writes its landscape
// frame onto it turned a quarter turn. The window turns it back, so the player
// sees the 320 x 240 frame upright, magnified by a whole number and centred.
// Plain arithmetic, no SDL, no browser: the hosts and their tests share it.
#include <cstdint>

constexpr int32_t kDisplayWidth = 240;
constexpr int32_t kDisplayHeight = 320;
constexpr int32_t kDisplayPitch = kDisplayWidth * 2;  // bytes per display row
constexpr uint32_t kDisplayBytes = kDisplayHeight * kDisplayPitch;

// The upright frame: display rows become frame columns.
constexpr int32_t kFrameWidth = kDisplayHeight;
constexpr int32_t kFrameHeight = kDisplayWidth;

// The frame magnified `scale` times with its top-left corner at (x, y) of the
// drawing area; x and y are negative when the area is smaller than the frame.
// Turned, the area shows the display as the handheld did, portrait and
// unturned (the frame's top at the left), kDisplayWidth * scale wide and
// kDisplayHeight * scale high from (x, y).
struct FrameLayout {
    int32_t scale;
    int32_t x;
    int32_t y;
    bool turned;
};

// The largest whole scale at which the frame fits the area (at least 1),
// centred on it. Where not even one fits upright but the display's own
// portrait picture does (a screen of 240 x 320), that picture, turned as the
// handheld showed it, at the largest whole scale that fits.
FrameLayout FitFrame(int32_t areaWidth, int32_t areaHeight);

// The scale of a new window: the largest that fits the desktop, at least 2.
int32_t StartScale(int32_t desktopWidth, int32_t desktopHeight);

// A point of the drawing area to the display pixel shown there, in the
// display's own portrait coordinates, the frame upright or turned. Points on
// the black border around the frame go to the nearest pixel of its edge.
void AreaPointToDisplay(const FrameLayout& layout, int32_t areaX, int32_t areaY, int32_t& displayX, int32_t& displayY);

// Turns the display memory back into the upright frame: display pixel
// (column c, row r) becomes frame pixel (kFrameWidth - 1 - r, c).
// `framePitch` is in bytes, as a locked texture gives it.
void TurnUpright(const uint8_t* display, uint8_t* frame, int32_t framePitch);

// One RGB565 pixel widened to 8-bit red, green and blue by bit replication,
// so that 0 stays 0 and the largest value of each channel becomes 255.
struct Rgb8 {
    uint8_t red;
    uint8_t green;
    uint8_t blue;
};
Rgb8 WidenRgb565Pixel(uint16_t pixel);

// The display memory turned upright, as TurnUpright turns it, and widened
// to 8-bit RGBA, opaque, kFrameWidth * 4 bytes a row: what a canvas takes.
// A few rows at a time, turned by the pixel paths and widened as
// WidenRgb565Pixel widens, in arithmetic that the compiler vectorises.
void TurnUprightToRgba(const uint8_t* display, uint8_t* rgba);
