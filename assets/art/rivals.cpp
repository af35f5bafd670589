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
    FillGradientWithOutline(cr, palette::RivalWhite(), FromBytes(197, 194, 197), bodyTop, tyreTop, 0.0);
    // The rear window, and the tail lamps at the body's ends.
    if (height >= 6) {
        cairo_move_to(cr, w * 0.3, bodyTop);
        cairo_line_to(cr, w * 0.34, inset + std::max(1.0, h * 0.1));
        cairo_line_to(cr, w * 0.66, inset + std::max(1.0, h * 0.1));
        cairo_line_to(cr, w * 0.7, bodyTop);
        cairo_close_path(cr);
        SetColour(cr, FromBytes(0, 0, 132));
        cairo_fill(cr);
    }
    const double lampTop = bodyTop + std::max(1.0, std::round((tyreTop - bodyTop) * 0.25));
    const double lampHeight = std::max(1.0, std::round((tyreTop - bodyTop) * 0.35));
    const double lampWidth = std::max(1.0, std::round(w * 0.2));
    cairo_rectangle(cr, inset + (tiny ? 0.0 : 1.0), lampTop, lampWidth, lampHeight);
    cairo_rectangle(cr, w - inset - (tiny ? 0.0 : 1.0) - lampWidth, lampTop, lampWidth, lampHeight);
    SetColour(cr, FromBytes(255, 0, 0));
    cairo_fill(cr);
    if (width >= 18) {
        // The number plate between the lamps and the bumper's dark edge.
        const double plateWidth = std::round(w * 0.2);
        cairo_rectangle(cr, std::round((w - plateWidth) / 2.0), lampTop + 1.0, plateWidth,
                        std::max(1.0, lampHeight - 0.5));
        SetColour(cr, palette::White());
        cairo_fill(cr);
        cairo_rectangle(cr, inset + 1.0, tyreTop - 1.0, w - 2.0 * inset - 2.0, 1.0);
        SetColour(cr, FromBytes(132, 130, 132));
        cairo_fill(cr);
    }
}

}  // namespace

void DrawRival(cairo_t* cr, int32_t width, int32_t height, int32_t view) {
    if (width < 40) {
        DrawSmallRival(cr, width, height);
        return;
    }
    const CarLook look = {
        palette::RivalWhite(), FromBytes(197, 194, 197), FromBytes(197, 194, 197), false, false, true};
    const double turn = view == 0 ? -0.7 : 0.0;
    DrawCar(cr, width, height, look, turn, 0.0, 0);
}

namespace {

// The rivals' colours as RGB565. Each channel's levels come from a chain in
// which every darker level's bits are a subset of the brighter one's (red and
// blue 31, 30, 28, 24, 0 and 16 for the glass's blue; green 63, 62, 60, 56,
// 48, 0), so a tint can merge two levels but never turn one below a level that
// was darker. The paint runs from white down to its shade; lamps are pure red,
// which every tint leaves brighter than the glass; the glass is dark blue.
constexpr uint16_t kRivalColours[] = {
    31 << 11 | 63 << 5 | 31,  // paint in full light, the plate
    30 << 11 | 62 << 5 | 30,
    28 << 11 | 60 << 5 | 28,
    24 << 11 | 56 << 5 | 24,
    24 << 11 | 48 << 5 | 24,  // paint in shade, chrome, the glass's reflection
    31 << 11,                 // lamps
    16,                       // glass
    0,                        // tyres and outline
};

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
        Rgb best = FromRgb565(kRivalColours[0]);
        for (uint16_t colour : kRivalColours) {
            const Rgb candidate = FromRgb565(colour);
            if (Distance(pixel, candidate) < Distance(pixel, best)) best = candidate;
        }
        pixel[0] = static_cast<uint8_t>(std::lround(best.r * 255.0));
        pixel[1] = static_cast<uint8_t>(std::lround(best.g * 255.0));
        pixel[2] = static_cast<uint8_t>(std::lround(best.b * 255.0));
    }
}
