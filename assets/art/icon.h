#pragma once
// The program icon: the red car racing away down a sunny road, in a
// rounded square, drawn at any size.
#include <cairo.h>

void DrawIcon(cairo_t* cr, double size);
