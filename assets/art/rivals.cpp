#include "assets/art/rivals.h"

#include <algorithm>
#include <cmath>

#include "assets/art/canvas.h"
#include "assets/art/cars.h"
#include "assets/art/rival_colours.h"

namespace {

// A far rival, too small for the full drawing but built the same way: the
// silhouette (cabin, body, tyres) inside one dark outline, the cabin's glass
// dark under a reflected sky, the body in the sun along its top, paint, and
// shade below, a black light bar across the tail with a lamp at each end,
// their hot cores outermost, and the plate between them. Under 16 pixels
// wide it is drawn without antialiasing, every pixel a clean part colour.
void DrawSmallRival(cairo_t* cr, int32_t width, int32_t height) {
    using namespace rival_colours;
    const double w = width;
    const double h = height;
    const bool tiny = width < 16;
    if (tiny) cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    const double inset = tiny ? 0.0 : 1.0;
    const double bodyTop = std::round(h * 0.36);
    const double tyreTop = std::round(h * 0.72);
    const double tyreWidth = std::max(1.0, std::round(w * 0.2));
    auto cabin = [&]() {
        cairo_move_to(cr, w * 0.16, bodyTop + 0.5);
        cairo_line_to(cr, w * 0.27, inset);
        cairo_line_to(cr, w * 0.73, inset);
        cairo_line_to(cr, w * 0.84, bodyTop + 0.5);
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
        SetColour(cr, FromRgb565(kOutline));
        cairo_set_line_width(cr, 2.0);
        cairo_stroke(cr);
    }
    silhouette();
    SetColour(cr, FromRgb565(kDark));
    cairo_fill(cr);
    // The cabin in paint with the sun on its roof; the body in paint, its
    // ends and what is below the bar in shade, the sun along the deck's edge
    // where there is a row to spare for it.
    cabin();
    SetColour(cr, FromRgb565(kPaint));
    cairo_fill(cr);
    cairo_rectangle(cr, std::round(w * 0.27), inset, std::round(w * 0.46), 1.0);
    SetColour(cr, FromRgb565(kHighlight));
    cairo_fill(cr);
    const double barTop = bodyTop + std::max(1.0, std::round((tyreTop - bodyTop) * 0.25));
    const double barHeight = std::max(1.0, std::round((tyreTop - bodyTop) * 0.4));
    cairo_rectangle(cr, inset, bodyTop, w - 2.0 * inset, tyreTop - bodyTop);
    SetColour(cr, FromRgb565(kShade));
    cairo_fill(cr);
    cairo_rectangle(cr, inset + 1.0, bodyTop, w - 2.0 * inset - 2.0, barTop - bodyTop);
    SetColour(cr, FromRgb565(kPaint));
    cairo_fill(cr);
    if (!tiny) {
        cairo_rectangle(cr, inset + 1.0, bodyTop, w - 2.0 * inset - 2.0, 1.0);
        SetColour(cr, FromRgb565(kHighlight));
        cairo_fill(cr);
    }
    // The rear window: dark glass under a row of sky reflected at its top.
    if (height >= 6) {
        const double glassTop = inset + std::max(1.0, std::round(h * 0.08));
        cairo_move_to(cr, w * 0.29, bodyTop);
        cairo_line_to(cr, w * 0.34, glassTop);
        cairo_line_to(cr, w * 0.66, glassTop);
        cairo_line_to(cr, w * 0.71, bodyTop);
        cairo_close_path(cr);
        SetColour(cr, FromRgb565(kGlass));
        cairo_fill(cr);
        if (height >= 10) {
            cairo_rectangle(cr, std::round(w * 0.34), glassTop, std::round(w * 0.32), 1.0);
            SetColour(cr, FromRgb565(kShade));
            cairo_fill(cr);
        }
    }
    // The black light bar with the lamps at its ends.
    const double lampWidth = std::max(1.0, std::round(w * 0.2));
    const double barLeft = inset + (tiny ? 0.0 : 1.0);
    const double barRight = w - barLeft;
    cairo_rectangle(cr, barLeft, barTop, barRight - barLeft, barHeight);
    SetColour(cr, FromRgb565(kOutline));
    cairo_fill(cr);
    cairo_rectangle(cr, barLeft, barTop, lampWidth, barHeight);
    cairo_rectangle(cr, barRight - lampWidth, barTop, lampWidth, barHeight);
    SetColour(cr, FromRgb565(kLamp));
    cairo_fill(cr);
    if (width >= 18) {
        const double core = std::round(lampWidth * 0.4);
        cairo_rectangle(cr, barLeft, barTop, core, barHeight);
        cairo_rectangle(cr, barRight - core, barTop, core, barHeight);
        SetColour(cr, FromRgb565(kLampCore));
        cairo_fill(cr);
    }
    if (width >= 14) {
        // The number plate below the bar.
        const double plateWidth = std::max(2.0, std::round(w * 0.2));
        cairo_rectangle(cr, std::round((w - plateWidth) / 2.0), barTop + barHeight, plateWidth,
                        std::max(1.0, tyreTop - barTop - barHeight - (width >= 18 ? 1.0 : 0.0)));
        SetColour(cr, FromRgb565(kHighlight));
        cairo_fill(cr);
    }
}

// The car's shadow on the road: a band under the tyres, a little wider than
// the car, every other pixel black so that the road shows through. It shows
// which of two overlapping cars stands nearer.
void DrawShadow(cairo_t* cr, int32_t width, int32_t height, int32_t rows) {
    for (int32_t y = height - rows; y < height; ++y) {
        // The band's ends are rounded off by a pixel on its outer rows.
        const int32_t end = rows > 1 && (y == height - rows || y == height - 1) ? 1 : 0;
        for (int32_t x = end; x < width - end; ++x) {
            if ((x + y) % 2 == 0) cairo_rectangle(cr, x, y, 1.0, 1.0);
        }
    }
    SetColour(cr, FromRgb565(rival_colours::kOutline));
    cairo_fill(cr);
}

}  // namespace

void DrawRival(cairo_t* cr, int32_t width, int32_t height, int32_t view) {
    // The car stands in its picture above its shadow, which reaches past it
    // on both sides; the smallest rivals have no room for one.
    const int32_t rows = width < 14 ? 0 : std::max(1, height / 16);
    const int32_t margin = width < 14 ? 0 : std::max(1, width / 32);
    DrawShadow(cr, width, height, rows + (width < 40 ? 0 : 2));
    cairo_save(cr);
    cairo_translate(cr, margin, 0.0);
    if (width < 40) {
        DrawSmallRival(cr, width - 2 * margin, height - rows);
    } else {
        using namespace rival_colours;
        const CarLook look = {FromRgb565(kPaint),
                              Mix(FromRgb565(kPaint), FromRgb565(kShade), 0.3),
                              FromRgb565(kPaint),
                              false,
                              true,
                              true};
        const double turn = view == 0 ? -0.7 : 0.0;
        DrawCar(cr, width - 2.0 * margin, height - rows, look, turn, 0.0, 0);
    }
    cairo_restore(cr);
}

namespace {

int32_t Distance(const uint8_t* pixel, const Rgb& colour) {
    const int32_t dr = pixel[0] - static_cast<int32_t>(std::lround(colour.r * 255.0));
    const int32_t dg = pixel[1] - static_cast<int32_t>(std::lround(colour.g * 255.0));
    const int32_t db = pixel[2] - static_cast<int32_t>(std::lround(colour.b * 255.0));
    return dr * dr + dg * dg + db * db;
}

}  // namespace

void SnapToRivalColours(PicPicture& picture) {
    for (size_t i = 0; i + 2 < picture.rgb.size(); i += 3) {
        uint8_t* pixel = &picture.rgb[i];
        if (pixel[0] == kKeyRed && pixel[1] == kKeyGreen && pixel[2] == kKeyBlue) continue;
        Rgb best = FromRgb565(rival_colours::kAll[0]);
        for (uint16_t colour : rival_colours::kAll) {
            const Rgb candidate = FromRgb565(colour);
            if (Distance(pixel, candidate) < Distance(pixel, best)) best = candidate;
        }
        pixel[0] = static_cast<uint8_t>(std::lround(best.r * 255.0));
        pixel[1] = static_cast<uint8_t>(std::lround(best.g * 255.0));
        pixel[2] = static_cast<uint8_t>(std::lround(best.b * 255.0));
    }
}
