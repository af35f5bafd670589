#pragma once
// A cairo drawing surface at one exact picture size, the shape helpers every
// picture uses, and the step that turns the drawing into a PIC picture.
#include <cairo.h>

#include <cstdint>

#include "assets/art/palette.h"
#include "assets/pic/pic_writer.h"

struct Canvas {
    cairo_surface_t* surface = nullptr;
    cairo_t* cr = nullptr;
    int32_t width = 0;
    int32_t height = 0;
};

// A transparent canvas of width x height pixels.
Canvas CreateCanvas(int32_t width, int32_t height);
void DestroyCanvas(Canvas& canvas);

// The canvas as a picture. Keyed: a pixel less than half covered becomes the
// colour key, every other pixel its own colour made opaque, so edges are hard
// and never blend toward the key. Opaque: every pixel as drawn, over black.
// Colours that would decode to the key are nudged away from it.
PicPicture CanvasToPicture(const Canvas& canvas, bool keyed);

// 8-bit red, green, blue, alpha of pixel (x, y), alpha 0 for uncovered.
void CanvasPixel(const Canvas& canvas, int32_t x, int32_t y, uint8_t rgba[4]);

void SetColour(cairo_t* cr, const Rgb& colour);
// The width of one device pixel in the current user units.
double PixelWidth(cairo_t* cr);

// Path helpers; they add to the current path.
void RoundedRectangle(cairo_t* cr, double x, double y, double width, double height, double radius);
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);

// Fills the current path and strokes it with the outline colour, the stroke
// `outlinePixels` device pixels wide; the path is consumed.
void FillWithOutline(cairo_t* cr, const Rgb& fill, double outlinePixels);
// Same with a vertical gradient from top colour (at y0) to bottom colour (at y1).
void FillGradientWithOutline(cairo_t* cr, const Rgb& top, const Rgb& bottom, double y0, double y1,
                             double outlinePixels);
