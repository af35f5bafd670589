#pragma once
// The background panorama: sky and clouds over far mountains, green hills
// and a little town, 640 x 110 pixels, seamless where its last column meets
// its first because the game scrolls it round. Its lowest rows sit on the
// horizon just above the road: fields that darken into the verge's greens.
#include <cairo.h>

void DrawPanorama(cairo_t* cr);

// The row, of the panorama's 110, where the fields begin below the hills.
inline constexpr double kFieldsTop = 99.0;

// Sky, clouds and landscape between rows 0 and `height` (the horizon) of a
// band `width` wide; the panorama is this band at 640 x 110, the title
// draws it behind its race scene.
void DrawLandscape(cairo_t* cr, double width, double height);
