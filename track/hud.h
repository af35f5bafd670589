#pragma once
// The fixed frame of a race picture: the HUD panel with its numbers, the
// scrolling panorama, and the bottom strip with the small keyed picture.
#include <cstdint>

struct Track;

// Panel (rows 0 to 61), clock, position and speed, then the panorama (rows
// 62 to 171).
void DrawHud(Track& track);
// Draws a zero-terminated text of the digits 0 to 9 with the digit strip,
// the first digit's top-left corner at (x, y).
void DrawDigits(Track& track, const char* text, int32_t x, int32_t y);
// The small keyed picture, then the bottom strip (rows 221 to 239).
void DrawDashboard(Track& track);
