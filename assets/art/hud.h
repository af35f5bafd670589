#pragma once
// The HUD panel across the top of the race frame, its digit strip, and the
// dashboard at the bottom: the bottom strip with the small gauge picture
// that the game draws keyed just above the strip's right end.
#include <cairo.h>

void DrawHudPanel(cairo_t* cr);     // 320 x 62
void DrawDigitStrip(cairo_t* cr);   // 98 x 14
void DrawBottomStrip(cairo_t* cr);  // 320 x 13
void DrawGauge(cairo_t* cr);        // 65 x 6
