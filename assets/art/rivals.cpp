#include "assets/art/rivals.h"

#include <algorithm>
#include <cmath>

#include "assets/art/canvas.h"
#include "assets/art/cars.h"

namespace {

// A far rival, too small for the full drawing: the silhouette (cabin, body,
// tyres) with one dark outline around it, then flat parts inside without
// outlines of their own, so the light body still dominates. Under 16 pixels
// wide it is drawn without antialiasing, every pixel a clean part colour.
void DrawSmallRival(cairo_t* cr, int32_t width, int32_t height) {
    const double w = width;
    const double h = height;
    const bool tiny = width < 16;
    if (tiny) cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    const double inset = tiny ? 0.0 : 1.0;
    const double bodyTop = std::round(h * 0.36);
    const double tyreTop = std::round(h * 0.7);
    const double tyreWidth = std::max(1.0, std::round(w * 0.2));
    auto cabin = [&]() {
        cairo_move_to(cr, w * 0.18, bodyTop + 0.5);
        cairo_line_to(cr, w * 0.28, inset);
        cairo_line_to(cr, w * 0.72, inset);
        cairo_line_to(cr, w * 0.82, bodyTop + 0.5);
        cairo_close_path(cr);
    };
    auto silhouette = [&]() {
        cabin();
        cairo_rectangle(cr, inset, bodyTop, w - 2.0 * inset, tyreTop - bodyTop + 1.0);
        cairo_rectangle(cr, inset + w * 0.02, tyreTop, tyreWidth, h - inset - tyreTop);
        cairo_rectangle(cr, w - inset - w * 0.02 - tyreWidth, tyreTop, tyreWidth, h - inset - tyreTop);
        cairo_rectangle(cr, inset + tyreWidth, tyreTop, w - 2.0 * (inset + tyreWidth), (h - inset - tyreTop) * 0.6);
    };
    if (!tiny) {
        silhouette();
        SetColour(cr, palette::Outline());
        cairo_set_line_width(cr, 2.0);
        cairo_stroke(cr);
    }
    silhouette();
    SetColour(cr, palette::Tyre());
    cairo_fill(cr);
    cabin();
    SetColour(cr, palette::RivalWhite());
    cairo_fill(cr);
    cairo_rectangle(cr, inset, bodyTop, w - 2.0 * inset, tyreTop - bodyTop);
    FillGradientWithOutline(cr, palette::RivalWhite(), FromBytes(200, 200, 206), bodyTop, tyreTop, 0.0);
    // The rear window, and the tail lamps at the body's ends.
    if (height >= 6) {
        cairo_move_to(cr, w * 0.3, bodyTop);
        cairo_line_to(cr, w * 0.34, inset + std::max(1.0, h * 0.1));
        cairo_line_to(cr, w * 0.66, inset + std::max(1.0, h * 0.1));
        cairo_line_to(cr, w * 0.7, bodyTop);
        cairo_close_path(cr);
        SetColour(cr, palette::Glass());
        cairo_fill(cr);
    }
    const double lampTop = bodyTop + std::max(1.0, std::round((tyreTop - bodyTop) * 0.25));
    const double lampHeight = std::max(1.0, std::round((tyreTop - bodyTop) * 0.35));
    const double lampWidth = std::max(1.0, std::round(w * 0.2));
    cairo_rectangle(cr, inset + (tiny ? 0.0 : 1.0), lampTop, lampWidth, lampHeight);
    cairo_rectangle(cr, w - inset - (tiny ? 0.0 : 1.0) - lampWidth, lampTop, lampWidth, lampHeight);
    SetColour(cr, palette::TailLamp());
    cairo_fill(cr);
    if (width >= 18) {
        // The number plate between the lamps and the bumper's dark edge.
        const double plateWidth = std::round(w * 0.2);
        cairo_rectangle(cr, std::round((w - plateWidth) / 2.0), lampTop + 1.0, plateWidth, std::max(1.0, lampHeight - 0.5));
        SetColour(cr, FromBytes(250, 214, 40));
        cairo_fill(cr);
        cairo_rectangle(cr, inset + 1.0, tyreTop - 1.0, w - 2.0 * inset - 2.0, 1.0);
        SetColour(cr, FromBytes(120, 120, 128));
        cairo_fill(cr);
    }
}

}  // namespace

void DrawRival(cairo_t* cr, int32_t width, int32_t height, int32_t view) {
    if (width < 40) {
        DrawSmallRival(cr, width, height);
        return;
    }
    const CarLook look = {palette::RivalWhite(), FromBytes(188, 188, 194), FromBytes(168, 168, 176), false, false};
    const double turn = view == 0 ? -0.7 : 0.0;
    DrawCar(cr, width, height, look, turn, 0.0, 0);
}
