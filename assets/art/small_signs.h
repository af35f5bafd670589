#pragma once
// The smallest sizes of the roadside signs, set pixel by pixel rather than
// drawn as scaled shapes: at these sizes a vector drawing blurs into blends
// of its colours, while pixels placed by hand for each size keep each sign's
// own picture. They share the large signs' look: a dark outline, a white rim
// where there is room for one, the sign's field and two steel posts. Each
// smallest size shows one bold shape: the billboard its sun, the wind board
// its striped sock. The billboard's brand is set in whole-pixel capitals
// down to the smallest board they fit, and in the larger capitals up to
// where the drawn lettering is sharp.
#include <cairo.h>

#include <cstdint>

// Below these widths a sign is set pixel by pixel.
constexpr int32_t kSmallChevronWidth = 33;
constexpr int32_t kSmallWindBoardWidth = 32;
constexpr int32_t kSmallBillboardWidth = 40;
// Below this width the billboard's brand is set in whole pixels.
constexpr int32_t kPixelWordmarkBelow = 56;

void DrawSmallChevronSign(cairo_t* cr, int32_t width, int32_t height);
void DrawSmallWindBoard(cairo_t* cr, int32_t width, int32_t height);
void DrawSmallBillboard(cairo_t* cr, int32_t width, int32_t height);

// The brand in whole pixels, white capitals edged in the outline colour,
// its top-left pixel at (x, y).
int32_t PixelWordmarkWidth();
int32_t PixelWordmarkHeight();
void DrawPixelWordmark(cairo_t* cr, int32_t x, int32_t y);
