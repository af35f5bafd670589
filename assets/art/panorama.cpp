#include "assets/art/panorama.h"

#include <cmath>

#include "assets/art/canvas.h"

namespace {

constexpr double kPeriod = 640.0;

// A ridge line made of sines whose periods divide the panorama's width, so
// it joins itself at the seam.
double Ridge(double x, double base, const double (*waves)[3], int count) {
    double y = base;
    for (int i = 0; i < count; ++i) {
        y += waves[i][0] * std::sin(2.0 * M_PI * waves[i][1] * x / kPeriod + waves[i][2]);
    }
    return y;
}

void RidgePath(cairo_t* cr, double width, double bottom, double base, const double (*waves)[3], int count) {
    cairo_move_to(cr, 0.0, bottom);
    for (double x = 0.0; x <= width; x += 1.0) cairo_line_to(cr, x, Ridge(x, base, waves, count));
    cairo_line_to(cr, width, bottom);
    cairo_close_path(cr);
}

// The far mountains: sharp peaks (where |sin| is 0) and rounded valleys,
// periods dividing the width so the range joins itself at the seam.
constexpr double kMountainBase = 78.0;
constexpr double kSnowLine = 21.0;

double MountainHeight(double x) {
    const double terms[][3] = {{20.0, 4.0, 0.3}, {12.0, 9.0, 1.1}, {5.0, 19.0, 0.5}};
    double height = 0.0;
    for (const auto& t : terms) height += t[0] * (1.0 - std::fabs(std::sin(M_PI * t[1] * x / kPeriod + t[2])));
    return height;
}

void MountainPath(cairo_t* cr) {
    cairo_move_to(cr, 0.0, 110.0);
    for (double x = 0.0; x <= kPeriod; x += 1.0) cairo_line_to(cr, x, kMountainBase - MountainHeight(x));
    cairo_line_to(cr, kPeriod, 110.0);
    cairo_close_path(cr);
}

// A fair-weather cloud: round puffs over a flat base, lit from above.
void Cloud(cairo_t* cr, double x, double y, double size) {
    const double puffs[][3] = {{-0.9, 0.1, 0.45}, {-0.4, -0.25, 0.62}, {0.25, -0.35, 0.7}, {0.85, -0.05, 0.5}, {1.3, 0.15, 0.35}};
    cairo_save(cr);
    cairo_new_path(cr);
    for (const auto& p : puffs) Ellipse(cr, x + p[0] * size, y + p[1] * size, p[2] * size, p[2] * size * 0.85);
    cairo_rectangle(cr, x - 1.3 * size, y, 2.8 * size, 0.28 * size);
    SetColour(cr, FromBytes(150, 180, 225));
    cairo_set_line_width(cr, 2.0);
    cairo_stroke_preserve(cr);
    SetColour(cr, palette::CloudShade());
    cairo_fill(cr);
    for (const auto& p : puffs) Ellipse(cr, x + p[0] * size - 0.06 * size, y + p[1] * size - 0.1 * size, p[2] * size * 0.85, p[2] * size * 0.7);
    SetColour(cr, palette::Cloud());
    cairo_fill(cr);
    cairo_restore(cr);
}

// A wind turbine on the hills: a slim white tower and three blades.
void WindTurbine(cairo_t* cr, double x, double ground, double height, double angle) {
    const double hubY = ground - height;
    cairo_move_to(cr, x - 1.2, ground);
    cairo_line_to(cr, x - 0.5, hubY);
    cairo_line_to(cr, x + 0.5, hubY);
    cairo_line_to(cr, x + 1.2, ground);
    cairo_close_path(cr);
    FillWithOutline(cr, FromBytes(240, 244, 250), 0.8);
    for (int i = 0; i < 3; ++i) {
        const double a = angle + i * 2.0 * M_PI / 3.0;
        const double length = height * 0.55;
        cairo_move_to(cr, x, hubY);
        cairo_line_to(cr, x + std::cos(a) * length, hubY + std::sin(a) * length);
    }
    SetColour(cr, FromBytes(90, 100, 120));
    cairo_set_line_width(cr, 2.2);
    cairo_stroke_preserve(cr);
    SetColour(cr, FromBytes(245, 248, 252));
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    Ellipse(cr, x, hubY, 1.3, 1.3);
    SetColour(cr, FromBytes(200, 206, 216));
    cairo_fill(cr);
}

void Town(cairo_t* cr, double x, double ground) {
    const double houses[][4] = {{0, 9, 10, 0}, {11, 13, 8, 1}, {20, 7, 12, 0}, {33, 22, 5, 2}, {39, 10, 9, 1},
                                {49, 8, 11, 0}, {61, 15, 7, 1}, {69, 6, 10, 0}};
    for (const auto& h : houses) {
        const double hx = x + h[0];
        const double height = h[1];
        const double width = h[2];
        if (h[3] == 2) {
            // The church tower with its spire.
            cairo_rectangle(cr, hx, ground - height, width, height);
            FillWithOutline(cr, FromBytes(236, 230, 214), 1.0);
            cairo_move_to(cr, hx - 0.5, ground - height);
            cairo_line_to(cr, hx + width / 2.0, ground - height - 9.0);
            cairo_line_to(cr, hx + width + 0.5, ground - height);
            cairo_close_path(cr);
            FillWithOutline(cr, FromBytes(90, 110, 130), 1.0);
            continue;
        }
        cairo_rectangle(cr, hx, ground - height, width, height);
        FillWithOutline(cr, h[3] == 1 ? FromBytes(250, 240, 220) : FromBytes(230, 214, 190), 1.0);
        cairo_move_to(cr, hx - 1.0, ground - height);
        cairo_line_to(cr, hx + width / 2.0, ground - height - 4.0);
        cairo_line_to(cr, hx + width + 1.0, ground - height);
        cairo_close_path(cr);
        FillWithOutline(cr, FromBytes(200, 80, 50), 1.0);
        for (double wx = hx + 2.0; wx + 2.0 < hx + width; wx += 3.5) {
            cairo_rectangle(cr, wx, ground - height + 2.5, 1.5, 2.0);
        }
        SetColour(cr, FromBytes(70, 90, 120));
        cairo_fill(cr);
    }
}

// Everything of one period, drawn at an offset so copies can cover the seam.
void LandscapeAt(cairo_t* cr, double width, double height, double offset) {
    cairo_save(cr);
    cairo_translate(cr, offset, 0.0);
    const double s = height / 110.0;
    // Clouds.
    const double clouds[][3] = {{40, 18, 13}, {150, 30, 9}, {250, 14, 15}, {360, 34, 8}, {450, 20, 12}, {560, 28, 10}, {615, 10, 7}};
    for (const auto& c : clouds) Cloud(cr, c[0] * width / kPeriod, c[1] * s, c[2] * s);
    // Far mountains, hazy blue, with snow on the higher peaks.
    cairo_save(cr);
    cairo_scale(cr, width / kPeriod, s);
    MountainPath(cr);
    cairo_restore(cr);
    FillGradientWithOutline(cr, FromBytes(112, 140, 196), FromBytes(156, 186, 220), 40.0 * s, 88.0 * s, 0.0);
    cairo_save(cr);
    cairo_scale(cr, width / kPeriod, s);
    MountainPath(cr);
    cairo_clip(cr);
    cairo_move_to(cr, 0.0, 0.0);
    for (double x = 0.0; x <= kPeriod; x += 1.0) {
        cairo_line_to(cr, x, kMountainBase - kSnowLine + 2.0 * std::sin(2.0 * M_PI * 32.0 * x / kPeriod));
    }
    cairo_line_to(cr, kPeriod, 0.0);
    cairo_close_path(cr);
    SetColour(cr, FromBytes(245, 248, 255));
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_save(cr);
    cairo_scale(cr, width / kPeriod, s);
    cairo_move_to(cr, 0.0, kMountainBase - MountainHeight(0.0));
    for (double x = 1.0; x <= kPeriod; x += 1.0) cairo_line_to(cr, x, kMountainBase - MountainHeight(x));
    cairo_restore(cr);
    SetColour(cr, FromBytes(70, 90, 150));
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    // Rolling green hills.
    const double hills[][3] = {{5, 2, 2.5}, {3, 5, 0.7}, {1.5, 11, 1.9}};
    cairo_save(cr);
    cairo_scale(cr, width / kPeriod, s);
    RidgePath(cr, kPeriod, 110.0, 84.0, hills, 3);
    cairo_restore(cr);
    FillGradientWithOutline(cr, FromBytes(96, 170, 70), FromBytes(46, 120, 40), 76.0 * s, 100.0 * s, 0.0);
    cairo_save(cr);
    cairo_scale(cr, width / kPeriod, s);
    for (double x = 0.0; x < kPeriod; x += 1.0) {
        const double y = Ridge(x, 84.0, hills, 3);
        cairo_rectangle(cr, x, y, 1.0, 0.8);
    }
    cairo_restore(cr);
    SetColour(cr, FromBytes(40, 90, 40));
    cairo_fill(cr);
    // Wind turbines along a far ridge of the hills.
    cairo_save(cr);
    cairo_scale(cr, width / kPeriod, s);
    const double turbines[][2] = {{96.0, 0.3}, {112.0, 1.1}, {129.0, 0.7}, {470.0, 0.2}, {488.0, 0.9}};
    for (const auto& t : turbines) WindTurbine(cr, t[0], Ridge(t[0], 84.0, hills, 3) + 1.0, 20.0, t[1]);
    cairo_restore(cr);
    // The town on a hill, and rows of trees along the fields.
    Town(cr, 300.0 * width / kPeriod, 94.0 * s);
    cairo_save(cr);
    cairo_scale(cr, width / kPeriod, s);
    for (double x = 2.0; x < kPeriod; x += 7.0) {
        const double r = 3.0 + 1.5 * std::sin(x * 0.7) ;
        if (std::fmod(x, 91.0) < 30.0) continue;
        Ellipse(cr, x, 98.0 - r * 0.6, r, r * 1.1);
    }
    cairo_restore(cr);
    FillWithOutline(cr, FromBytes(30, 96, 36), 1.0);
    cairo_restore(cr);
}

}  // namespace

void DrawLandscape(cairo_t* cr, double width, double height) {
    const double s = height / 110.0;
    cairo_rectangle(cr, 0.0, 0.0, width, height);
    FillGradientWithOutline(cr, palette::SkyHigh(), palette::SkyLow(), 0.0, 88.0 * s, 0.0);
    for (double offset : {-width, 0.0, width}) LandscapeAt(cr, width, height, offset);
    // Fields in the verge's greens down to the horizon.
    cairo_rectangle(cr, 0.0, 99.0 * s, width, height - 99.0 * s);
    FillGradientWithOutline(cr, FromBytes(56, 130, 44), palette::VergeLight(), 99.0 * s, height - 2.0 * s, 0.0);
    // Patches of crops in the near fields: young wheat, rape in flower.
    const double patches[][3] = {{20, 70, 0}, {150, 60, 1}, {260, 40, 0}, {410, 80, 2}, {540, 55, 0}};
    const Rgb crops[] = {FromBytes(96, 160, 56), FromBytes(220, 210, 60), FromBytes(70, 146, 50)};
    for (const auto& p : patches) {
        for (double offset : {-width, 0.0, width}) {
            const double x = p[0] * width / kPeriod + offset;
            cairo_move_to(cr, x + 4.0 * s, 99.5 * s);
            cairo_line_to(cr, x + (p[1] - 4.0) * width / kPeriod, 99.5 * s);
            cairo_line_to(cr, x + p[1] * width / kPeriod, 102.5 * s);
            cairo_line_to(cr, x, 102.5 * s);
            cairo_close_path(cr);
            SetColour(cr, crops[static_cast<int>(p[2])]);
            cairo_fill(cr);
        }
    }
    cairo_rectangle(cr, 0.0, 103.0 * s, width, 1.0 * s);
    SetColour(cr, Mix(palette::VergeDark(), palette::VergeLight(), 0.5));
    cairo_fill(cr);
    cairo_rectangle(cr, 0.0, height - 2.0 * s, width, 2.0 * s);
    SetColour(cr, palette::VergeLight());
    cairo_fill(cr);
}

void DrawPanorama(cairo_t* cr) { DrawLandscape(cr, 640.0, 110.0); }
