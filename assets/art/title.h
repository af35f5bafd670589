#pragma once
// The title picture, 320 x 240: the KELVARIN logo over a race scene, the
// player's red car chasing rivals down the road between trees and a
// billboard, and the invitation to start.
#include <cairo.h>

void DrawTitle(cairo_t* cr);

// The logo, `height` high, centred on column cx with its top at y.
void DrawLogo(cairo_t* cr, double cx, double y, double height);
