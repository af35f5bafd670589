/*
 * Draws the icon in a fixed 64 by 64 space that one scale maps to the requested size. The scene is
 * clipped to the rounded square and painted back to front: landscape, verge, road, then car. The
 * outline is stroked last, once the clip is gone.
 */
#include "assets/art/icon.h"

#include "assets/art/canvas.h"
#include "assets/art/cars.h"
#include "assets/art/panorama.h"

void DrawIcon(cairo_t* cr, double size) {
    const double s = size / 64.0;
    cairo_save(cr);
    cairo_scale(cr, s, s);
    RoundedRectangle(cr, 1.0, 1.0, 62.0, 62.0, 12.0);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    // Sky and hills, then the road running to the horizon.
    cairo_save(cr);
    // Fits 320 landscape units across the icon and its 110 rows into the top 30; after the shift,
    // columns 40 to 360 show.
    cairo_scale(cr, 64.0 / 320.0, 30.0 / 110.0);
    cairo_translate(cr, -40.0, 0.0);
    DrawLandscape(cr, 640.0, 110.0);
    cairo_restore(cr);
    cairo_rectangle(cr, 0.0, 30.0, 64.0, 34.0);
    SetColour(cr, palette::VergeLight());
    cairo_fill(cr);
    // The kerbs, then the asphalt inside them, from the horizon to the foot.
    auto road = [&](double halfTop, double halfBottom, const Rgb& colour) {
        cairo_move_to(cr, 32.0 - halfTop, 30.0);
        cairo_line_to(cr, 32.0 + halfTop, 30.0);
        cairo_line_to(cr, 32.0 + halfBottom, 64.0);
        cairo_line_to(cr, 32.0 - halfBottom, 64.0);
        cairo_close_path(cr);
        SetColour(cr, colour);
        cairo_fill(cr);
    };
    road(3.0, 52.0, palette::Kerb());
    road(2.2, 46.0, palette::AsphaltLight());
    cairo_translate(cr, 4.0, 29.0);
    DrawPlayerCar(cr, 56.0, 30.0, 2, 0);
    cairo_restore(cr);
    // The fills used up the first path, so it is built again.
    RoundedRectangle(cr, 1.0, 1.0, 62.0, 62.0, 12.0);
    SetColour(cr, palette::Outline());
    cairo_set_line_width(cr, 2.0);
    cairo_stroke(cr);
    cairo_restore(cr);
}
