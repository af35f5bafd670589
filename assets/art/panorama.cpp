#include "assets/art/panorama.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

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

// A mountain range: sharp peaks (where |sin| is 0) and rounded valleys, its
// terms' periods dividing the width so the range joins itself at the seam.
struct Range {
    double base;         // the row of the range's foot
    double terms[3][3];  // height, peaks per period, phase
    double snowLine;     // snow above this height over the foot
    Rgb lit;             // the slopes facing the sun, on the left
    Rgb shade;           // the slopes turned away from it
    Rgb snowLit;
    Rgb snowShade;
};

double RangeHeight(const Range& range, double x) {
    double height = 0.0;
    for (const auto& t : range.terms) height += t[0] * (1.0 - std::fabs(std::sin(M_PI * t[1] * x / kPeriod + t[2])));
    return height;
}

// The range column by column in panorama units, lit from the upper left:
// a slope rising to the right is lit; on a falling slope the shade runs
// from the ridge down to a line that descends from the peak before it, so
// each peak splits into a lit and a shaded face along a slanting edge. Both
// grow hazier toward the foot, and the ridge is snow-capped above the snow
// line, the snow's edge ragged and shaded the same way.
void DrawRange(cairo_t* cr, const Range& range, const Rgb& haze) {
    constexpr int32_t kColumns = static_cast<int32_t>(kPeriod);
    constexpr double kShadeSlope = 1.6;  // rows down per column of the shade's edge
    double ridge[kColumns];
    for (int32_t x = 0; x < kColumns; ++x) ridge[x] = range.base - RangeHeight(range, x + 0.5);
    const double foot = range.base + 24.0;
    auto column = [&](double x, double top, double bottom, const Rgb& colour) {
        if (bottom <= top) return;
        cairo_pattern_t* slope = cairo_pattern_create_linear(0.0, top, 0.0, foot);
        const Rgb low = Mix(colour, haze, 0.55 * (foot - top) / (foot - ridge[static_cast<int32_t>(x)] + 1.0));
        cairo_pattern_add_color_stop_rgb(slope, 0.0, colour.r, colour.g, colour.b);
        cairo_pattern_add_color_stop_rgb(slope, 1.0, low.r, low.g, low.b);
        cairo_rectangle(cr, x, top, 1.0, bottom - top);
        cairo_set_source(cr, slope);
        cairo_fill(cr);
        cairo_pattern_destroy(slope);
    };
    auto isPeak = [&](int32_t x) {
        return ridge[x] <= ridge[(x + kColumns - 1) % kColumns] && ridge[x] <= ridge[(x + 1) % kColumns];
    };
    // The last peak of the period stands before the first column, across the
    // seam: its column counts from -kColumns.
    int32_t peak = kColumns - 1;
    while (peak > 0 && !isPeak(peak)) --peak;
    peak -= kColumns;
    for (int32_t x = 0; x < kColumns; ++x) {
        const double after = ridge[(x + 1) % kColumns];
        if (isPeak(x)) peak = x;
        // On a falling slope the shade reaches down to the edge from the peak.
        const bool falling = after > ridge[x];
        const double peakRow = ridge[(peak + kColumns) % kColumns];
        const double shadeEdge = falling ? std::max(ridge[x], peakRow + (x - peak) * kShadeSlope) : ridge[x];
        column(x, ridge[x], shadeEdge, range.shade);
        column(x, shadeEdge, foot, range.lit);
        const double snow = range.base - range.snowLine + 1.5 * std::sin(2.0 * M_PI * 40.0 * x / kPeriod) +
                            1.0 * std::sin(2.0 * M_PI * 97.0 * x / kPeriod);
        if (ridge[x] < snow) {
            const double shadedSnow = std::min(snow, shadeEdge);
            cairo_rectangle(cr, x, ridge[x], 1.0, shadedSnow - ridge[x]);
            SetColour(cr, range.snowShade);
            cairo_fill(cr);
            if (snow > shadedSnow) {
                cairo_rectangle(cr, x, shadedSnow, 1.0, snow - shadedSnow);
                SetColour(cr, range.snowLit);
                cairo_fill(cr);
            }
        }
    }
}

// A paler, higher range far behind, and a nearer one in deeper blues.
const Range kFarRange = {
    72.0,
    {{22.0, 3.0, 1.9}, {10.0, 7.0, 0.4}, {4.0, 17.0, 2.2}},
    20.0,
    FromBytes(190, 204, 234),
    FromBytes(160, 174, 214),
    FromBytes(250, 252, 255),
    FromBytes(214, 224, 244),
};
const Range kNearRange = {
    80.0,
    {{18.0, 4.0, 0.3}, {11.0, 9.0, 1.1}, {5.0, 19.0, 0.5}},
    22.0,
    FromBytes(136, 152, 200),
    FromBytes(86, 102, 160),
    FromBytes(255, 255, 255),
    FromBytes(184, 200, 232),
};

// A fair-weather cloud: round puffs over a flat base, lit from above.
void Cloud(cairo_t* cr, double x, double y, double size) {
    const double puffs[][3] = {
        {-0.9, 0.1, 0.45}, {-0.4, -0.25, 0.62}, {0.25, -0.35, 0.7}, {0.85, -0.05, 0.5}, {1.3, 0.15, 0.35}};
    cairo_save(cr);
    cairo_new_path(cr);
    for (const auto& p : puffs) Ellipse(cr, x + p[0] * size, y + p[1] * size, p[2] * size, p[2] * size * 0.85);
    cairo_rectangle(cr, x - 1.3 * size, y, 2.8 * size, 0.28 * size);
    SetColour(cr, FromBytes(150, 180, 225));
    cairo_set_line_width(cr, 2.0);
    cairo_stroke_preserve(cr);
    SetColour(cr, palette::CloudShade());
    cairo_fill(cr);
    for (const auto& p : puffs)
        Ellipse(cr, x + p[0] * size - 0.06 * size, y + p[1] * size - 0.1 * size, p[2] * size * 0.85, p[2] * size * 0.7);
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
    const double houses[][4] = {{0, 9, 10, 0},  {11, 13, 8, 1}, {20, 7, 12, 0}, {33, 22, 5, 2},
                                {39, 10, 9, 1}, {49, 8, 11, 0}, {61, 15, 7, 1}, {69, 6, 10, 0}};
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

// Fills the current path and edges it in `edge`, `edgePixels` device
// pixels wide; the path is consumed.
void FillWithEdge(cairo_t* cr, const Rgb& fill, const Rgb& edge, double edgePixels) {
    SetColour(cr, fill);
    cairo_fill_preserve(cr);
    SetColour(cr, edge);
    cairo_set_line_width(cr, edgePixels * PixelWidth(cr));
    cairo_stroke(cr);
}

// The row the tree line stands on at column x: a gentle rise and fall of
// the far fields, joining itself at the seam.
double TreeGround(double x) {
    const double swell[][3] = {{0.9, 3.0, 0.7}, {0.5, 10.0, 2.1}};
    return Ridge(x, 99.2, swell, 2);
}

// The line of bushes and trees along the far fields, in panorama units:
// round bushes, tall poplars and pointed firs in three greens, paled a
// little by the distance, each edged in a darker green of its own and lit
// on its left, in an order that repeats only with the period, with gaps
// where the fields show through, one of them across the seam.
void TreeLine(cairo_t* cr, const Rgb& haze) {
    const Rgb greens[3] = {FromBytes(30, 96, 36), FromBytes(44, 116, 44), FromBytes(24, 80, 40)};
    uint32_t state = 0x2F6E2B1u;
    for (double x = 3.0; x < kPeriod - 12.0;) {
        state = state * 1664525u + 1013904223u;
        const uint32_t pick = state >> 24;
        const double size = 2.6 + (pick % 5) * 0.45;
        const Rgb green = Mix(greens[pick % 3], haze, 0.08);
        const Rgb edge = Scale(green, 0.5);
        const double ground = TreeGround(x);
        if (std::fmod(x, 113.0) < 26.0) {
            x += 5.0;
            continue;
        }
        switch ((pick >> 3) % 4) {
        case 0:
        case 1:  // a round bush
            Ellipse(cr, x, ground - size * 0.7, size * 1.1, size);
            FillWithEdge(cr, green, edge, 0.8);
            Ellipse(cr, x - size * 0.35, ground - size * 1.0, size * 0.45, size * 0.4);
            SetColour(cr, Mix(green, palette::LeafLight(), 0.5));
            cairo_fill(cr);
            break;
        case 2:  // a poplar
            Ellipse(cr, x, ground - size * 1.9, size * 0.7, size * 1.9);
            FillWithEdge(cr, green, edge, 0.8);
            Ellipse(cr, x - size * 0.25, ground - size * 2.4, size * 0.25, size * 0.9);
            SetColour(cr, Mix(green, palette::LeafLight(), 0.45));
            cairo_fill(cr);
            break;
        default:  // a fir
            cairo_move_to(cr, x, ground - size * 3.2);
            cairo_line_to(cr, x + size * 1.1, ground);
            cairo_line_to(cr, x - size * 1.1, ground);
            cairo_close_path(cr);
            FillWithEdge(cr, Scale(green, 0.85), edge, 0.8);
            cairo_move_to(cr, x, ground - size * 3.0);
            cairo_line_to(cr, x - size * 0.9, ground - 0.4);
            cairo_line_to(cr, x - size * 0.2, ground - 0.4);
            cairo_close_path(cr);
            SetColour(cr, Mix(green, palette::LeafLight(), 0.4));
            cairo_fill(cr);
            break;
        }
        x += size * 1.6 + (pick % 3);
    }
}

// The middle of the verge's two greens: the colour the near fields end in,
// so the road's verge, light or dark, runs on into them.
Rgb VergeMiddle() { return Mix(palette::VergeDark(), palette::VergeLight(), 0.5); }

// A field's colour at row y (panorama units): its crop, turning toward the
// verge's green as the fields come nearer, all verge from row 108 down.
Rgb FieldColour(const Rgb& crop, double y) {
    const double t = std::clamp((y - kFieldsTop) / (108.0 - kFieldsTop), 0.0, 1.0);
    return Mix(crop, VergeMiddle(), std::pow(t, 2.2));
}

// Fills the current path with the crop as it turns from row y0 to row y1,
// following the turn a row at a time; the path is consumed.
void FillField(cairo_t* cr, const Rgb& crop, double y0, double y1) {
    cairo_pattern_t* turn = cairo_pattern_create_linear(0.0, y0, 0.0, y1);
    double y = y0;
    while (true) {
        const Rgb colour = FieldColour(crop, y);
        cairo_pattern_add_color_stop_rgb(turn, (y - y0) / (y1 - y0), colour.r, colour.g, colour.b);
        if (y >= y1) break;
        y = std::min(y1, std::floor(y) + 1.0);
    }
    cairo_set_source(cr, turn);
    cairo_fill(cr);
    cairo_pattern_destroy(turn);
}

// The fields from the tree line down to the horizon, in panorama units, in
// perspective: bands that narrow toward the distance as equal steps of
// depth do, each split into parcels as wide as the band is near, their
// edges leaning each its own way. The greens lie close together so the
// patchwork stays soft.
void Fields(cairo_t* cr) {
    const Rgb crops[] = {FromBytes(72, 142, 50), FromBytes(104, 162, 60), FromBytes(56, 122, 44),
                         FromBytes(132, 160, 70), FromBytes(86, 134, 58)};
    constexpr int32_t kCrops = 5;
    constexpr double kBottom = 110.0;
    uint32_t state = 0x51A7C3u;
    auto next = [&state]() {
        state = state * 1664525u + 1013904223u;
        return state >> 16;
    };
    int32_t crop = 0;
    for (int32_t band = 0;; ++band) {
        const double low = kFieldsTop + (kBottom - kFieldsTop) / (1.0 + 0.45 * band);
        const double high = kFieldsTop + (kBottom - kFieldsTop) / (1.0 + 0.45 * (band + 1));
        if (low - kFieldsTop < 0.4) break;
        const double nearness = 1.0 / (1.0 + 0.45 * band);
        // The first edge's lean is the last one's too, so the band joins
        // itself at the seam.
        const double firstLean = (static_cast<double>(next() % 9) - 4.0) * 0.6;
        double left = 0.0;
        double leftLean = firstLean;
        while (left < kPeriod) {
            double right = left + (50.0 + next() % 90) * nearness;
            double rightLean = (static_cast<double>(next() % 9) - 4.0) * 0.6;
            if (right > kPeriod - 20.0 * nearness) {
                right = kPeriod;
                rightLean = firstLean;
            }
            crop = (crop + 1 + static_cast<int32_t>(next() % (kCrops - 1))) % kCrops;
            const double rise = low - high;
            cairo_move_to(cr, left, low);
            cairo_line_to(cr, right, low);
            cairo_line_to(cr, right + rightLean * rise, high);
            cairo_line_to(cr, left + leftLean * rise, high);
            cairo_close_path(cr);
            FillField(cr, crops[crop], high, low);
            // Now and then a hedge along the far side of the parcel.
            if (band > 0 && next() % 5 < 2) {
                const double thick = 1.1 * nearness + 0.3;
                cairo_move_to(cr, left + leftLean * rise, high);
                cairo_line_to(cr, right + rightLean * rise, high);
                cairo_line_to(cr, right + rightLean * (rise - thick), high + thick);
                cairo_line_to(cr, left + leftLean * (rise - thick), high + thick);
                cairo_close_path(cr);
                FillField(cr, FromBytes(34, 92, 38), high, high + thick);
            }
            left = right;
            leftLean = rightLean;
        }
    }
}

// Everything of one period, drawn at an offset so copies can cover the seam.
void LandscapeAt(cairo_t* cr, double width, double height, double offset) {
    cairo_save(cr);
    cairo_translate(cr, offset, 0.0);
    const double s = height / 110.0;
    // Clouds.
    const double clouds[][3] = {{40, 18, 13},  {150, 30, 9},  {250, 14, 15}, {360, 34, 8},
                                {450, 20, 12}, {560, 28, 10}, {615, 10, 7}};
    for (const auto& c : clouds) Cloud(cr, c[0] * width / kPeriod, c[1] * s, c[2] * s);
    // The mountains: the far range, then the nearer one over it.
    cairo_save(cr);
    cairo_scale(cr, width / kPeriod, s);
    DrawRange(cr, kFarRange, palette::SkyLow());
    DrawRange(cr, kNearRange, palette::SkyLow());
    cairo_restore(cr);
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
    // The town on a hill.
    Town(cr, 300.0 * width / kPeriod, 94.0 * s);
    cairo_restore(cr);
}

// Rows y0 to y1 (panorama units) veiled in one colour, its cover rising
// from nothing at y0 to `peak` at `peakAt` (0 to 1 down the band) and
// falling to nothing again at y1.
void VeilBand(cairo_t* cr, double y0, double y1, const Rgb& colour, double peakAt, double peak) {
    cairo_pattern_t* veil = cairo_pattern_create_linear(0.0, y0, 0.0, y1);
    cairo_pattern_add_color_stop_rgba(veil, 0.0, colour.r, colour.g, colour.b, 0.0);
    cairo_pattern_add_color_stop_rgba(veil, peakAt, colour.r, colour.g, colour.b, peak);
    cairo_pattern_add_color_stop_rgba(veil, 1.0, colour.r, colour.g, colour.b, 0.0);
    cairo_rectangle(cr, 0.0, y0, kPeriod, y1 - y0);
    cairo_set_source(cr, veil);
    cairo_fill(cr);
    cairo_pattern_destroy(veil);
}

// The ground in front of the hills, in panorama units: the fields below the
// line the trees stand on, the tree line itself, a touch of haze over the
// foot of the hills and the far fields, and the near fields darkening into
// the middle of the verge's two greens, so the road's verge, light or dark,
// runs on into them.
void Ground(cairo_t* cr) {
    const Rgb haze = palette::SkyLow();
    // The ground below the tree line, across all three copies of the period.
    auto groundPath = [cr]() {
        cairo_move_to(cr, -kPeriod, 110.0);
        for (double x = -kPeriod; x <= 2.0 * kPeriod; x += 1.0) cairo_line_to(cr, x, TreeGround(x));
        cairo_line_to(cr, 2.0 * kPeriod, 110.0);
        cairo_close_path(cr);
    };
    groundPath();
    FillField(cr, FromBytes(80, 138, 54), kFieldsTop, 110.0);
    cairo_save(cr);
    groundPath();
    cairo_clip(cr);
    for (double offset : {-kPeriod, 0.0, kPeriod}) {
        cairo_save(cr);
        cairo_translate(cr, offset, 0.0);
        Fields(cr);
        cairo_restore(cr);
    }
    cairo_restore(cr);
    VeilBand(cr, 84.0, 101.0, haze, 0.6, 0.16);
    for (double offset : {-kPeriod, 0.0, kPeriod}) {
        cairo_save(cr);
        cairo_translate(cr, offset, 0.0);
        TreeLine(cr, haze);
        cairo_restore(cr);
    }
}

}  // namespace

void DrawLandscape(cairo_t* cr, double width, double height) {
    const double s = height / 110.0;
    cairo_rectangle(cr, 0.0, 0.0, width, height);
    FillGradientWithOutline(cr, palette::SkyHigh(), palette::SkyLow(), 0.0, 88.0 * s, 0.0);
    for (double offset : {-width, 0.0, width}) LandscapeAt(cr, width, height, offset);
    cairo_save(cr);
    cairo_scale(cr, width / kPeriod, s);
    Ground(cr);
    cairo_restore(cr);
}

void DrawPanorama(cairo_t* cr) { DrawLandscape(cr, 640.0, 110.0); }
