#pragma once
// A 3 x 5 pixel font for small print that must stay crisp: every glyph is
// set as whole pixels, one column apart. Capitals, space, '-', '/' and ','.
#include <cairo.h>

#include <cstdint>

#include "assets/art/palette.h"

inline constexpr int32_t kPixelGlyphHeight = 5;

// Width in pixels of the text set in the pixel font.
int32_t PixelTextWidth(const char* text);

// Sets the text with its top-left pixel at (x, y), every pixel in `colour`
// and, when `shadow` is true, a dark copy one pixel down and right beneath.
void PixelText(cairo_t* cr, const char* text, int32_t x, int32_t y, const Rgb& colour, bool shadow);
