#pragma once
// The roadside objects. The game places a right-side object with its left
// edge at the road's outer edge and a left-side one with its right edge
// there, and an item standing on both sides uses the same picture twice, so
// every object is drawn symmetric about its middle, standing on the bottom
// row with its post or trunk reaching the ground there.
#include <cairo.h>

#include <cstdint>

void DrawWindBoard(cairo_t* cr, int32_t width, int32_t height);
void DrawBillboard(cairo_t* cr, int32_t width, int32_t height);
void DrawTree(cairo_t* cr, int32_t width, int32_t height);
// Points right; the left-pointing sign is its mirror image.
void DrawChevronSign(cairo_t* cr, int32_t width, int32_t height);
