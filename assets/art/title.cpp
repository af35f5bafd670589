#include "assets/art/title.h"

#include <algorithm>
#include <cmath>

#include "assets/art/canvas.h"
#include "assets/art/cars.h"
#include "assets/art/lettering.h"
#include "assets/art/panorama.h"
#include "assets/art/pixel_font.h"
#include "assets/art/rivals.h"
#include "assets/art/scenery.h"

namespace {

// The scene in one perspective: the landscape band's fields begin at the
// road's horizon, so the road runs on to the foot of the hills, and every
// object's size follows the road's half width at the row it stands on.
constexpr double kLandscapeHeight = 118.0;
constexpr double kHorizon = kFieldsTop * kLandscapeHeight / 110.0;
constexpr double kVanishX = 160.0;
// Rows from the horizon to the bottom of the picture, where depth 0 stands.
constexpr double kDepthRows = 134.0;

// The road's half width at screen row y, widening toward the viewer.
double HalfWidth(double y) { return (y - kHorizon) * 1.55; }

// The screen row of depth z (0 at the bottom of the picture, larger farther).
double RowAt(double z) { return kHorizon + kDepthRows / (1.0 + z * 0.45); }

void Road(cairo_t* cr) {
    // Bands alternate like the game's stretches, shorter toward the horizon,
    // until they are too thin to show.
    for (int band = 0; band < 400; ++band) {
        const double y0 = RowAt(band);
        const double y1 = RowAt(band + 1.0);
        if (y0 - y1 < 0.05) break;
        const bool marked = band % 2 == 0;
        cairo_rectangle(cr, 0.0, y1, 320.0, y0 - y1 + 0.6);
        SetColour(cr, marked ? palette::VergeDark() : palette::VergeLight());
        cairo_fill(cr);
        auto strip = [&](double a, double b, const Rgb& colour) {
            cairo_move_to(cr, kVanishX + a * HalfWidth(y0), y0 + 0.3);
            cairo_line_to(cr, kVanishX + b * HalfWidth(y0), y0 + 0.3);
            cairo_line_to(cr, kVanishX + b * HalfWidth(y1), y1);
            cairo_line_to(cr, kVanishX + a * HalfWidth(y1), y1);
            cairo_close_path(cr);
            SetColour(cr, colour);
            cairo_fill(cr);
        };
        strip(-1.0, 1.0, palette::Kerb());
        strip(-0.955, 0.955, marked ? palette::AsphaltDark() : palette::AsphaltLight());
        if (marked) {
            for (double f : {-0.5, 0.0, 0.5}) strip(f - 0.018, f + 0.018, palette::Kerb());
        }
    }
}

void Place(cairo_t* cr, double x, double bottom, double width, double height,
           void (*draw)(cairo_t*, int32_t, int32_t)) {
    cairo_save(cr);
    cairo_translate(cr, std::round(x), std::round(bottom - height));
    draw(cr, static_cast<int32_t>(width), static_cast<int32_t>(height));
    cairo_restore(cr);
}

// A rival in its tint, as the game draws it: the light car with every
// pixel multiplied by the colour.
void Rival(cairo_t* cr, double cx, double bottom, int32_t width, const Rgb& tint) {
    const int32_t height = width / 2;
    Canvas car = CreateCanvas(width, height);
    DrawRival(car.cr, width, height, 1);
    cairo_surface_flush(car.surface);
    unsigned char* data = cairo_image_surface_get_data(car.surface);
    const int32_t stride = cairo_image_surface_get_stride(car.surface);
    for (int32_t y = 0; y < height; ++y) {
        uint32_t* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * static_cast<size_t>(stride));
        for (int32_t x = 0; x < width; ++x) {
            const uint32_t p = row[x];
            const auto channel = [&](int32_t shift, double factor) {
                return static_cast<uint32_t>(((p >> shift) & 0xFF) * factor) << shift;
            };
            row[x] = (p & 0xFF000000u) | channel(16, tint.r) | channel(8, tint.g) | channel(0, tint.b);
        }
    }
    cairo_surface_mark_dirty(car.surface);
    cairo_set_source_surface(cr, car.surface, std::round(cx - width / 2.0), std::round(bottom - height));
    cairo_paint(cr);
    DestroyCanvas(car);
}

}  // namespace

void DrawLogo(cairo_t* cr, double cx, double y, double height) {
    const char* name = "KELVARIN";
    const double gap = 1.7;
    const double slant = 0.2;
    const double unit = height / 6.0;
    const double width = TextWidth(name, height, gap) + 6.0 * unit * slant;
    const double x = cx - width / 2.0;
    const double core = unit * 1.25;
    // Extruded depth, dark outline, hot gradient face, white glint.
    for (int i = 4; i >= 1; --i) {
        TextPath(cr, name, x + i * 0.8, y + i * 1.0, height, gap, slant);
        SetColour(cr, i == 4 ? palette::Outline() : FromBytes(120, 20, 20));
        cairo_set_line_width(cr, core + unit * 0.9);
        cairo_stroke(cr);
    }
    TextPath(cr, name, x, y, height, gap, slant);
    SetColour(cr, palette::Outline());
    cairo_set_line_width(cr, core + unit * 0.9);
    cairo_stroke(cr);
    TextPath(cr, name, x, y, height, gap, slant);
    cairo_pattern_t* hot = cairo_pattern_create_linear(0.0, y - core / 2.0, 0.0, y + height + core / 2.0);
    cairo_pattern_add_color_stop_rgb(hot, 0.0, 1.0, 0.98, 0.6);
    cairo_pattern_add_color_stop_rgb(hot, 0.45, 1.0, 0.78, 0.1);
    cairo_pattern_add_color_stop_rgb(hot, 1.0, 0.92, 0.22, 0.05);
    cairo_set_source(cr, hot);
    cairo_set_line_width(cr, core);
    cairo_stroke(cr);
    cairo_pattern_destroy(hot);
    TextPath(cr, name, x - unit * 0.15, y - unit * 0.15, height * 0.98, gap, slant);
    SetColour(cr, FromBytes(255, 255, 230));
    cairo_set_line_width(cr, core * 0.22);
    cairo_stroke(cr);
}

namespace {

// What stands by the road, farthest first: trees on both sides, a billboard
// on the right, and two rivals in their lanes.
enum class Item { kLeftTree, kRightTree, kBillboard, kRival };

struct SceneItem {
    double depth;
    Item item;
    double lane;    // rivals: the car's middle in road half widths from the centre line
    uint32_t tint;  // rivals: the colour, 0xRRGGBB
};

constexpr SceneItem kScene[] = {
    {30.0, Item::kLeftTree, 0.0, 0},  {27.0, Item::kRightTree, 0.0, 0},    {21.0, Item::kLeftTree, 0.0, 0},
    {19.0, Item::kRightTree, 0.0, 0}, {16.0, Item::kRival, 0.5, 0x5A8CFF}, {15.0, Item::kLeftTree, 0.0, 0},
    {13.0, Item::kRightTree, 0.0, 0}, {10.5, Item::kLeftTree, 0.0, 0},     {10.0, Item::kRival, -0.45, 0xFFE63C},
    {8.0, Item::kRightTree, 0.0, 0},  {7.0, Item::kLeftTree, 0.0, 0},      {4.6, Item::kBillboard, 0.0, 0},
    {4.4, Item::kLeftTree, 0.0, 0},   {1.6, Item::kRightTree, 0.0, 0},     {2.3, Item::kLeftTree, 0.0, 0},
};

void DrawSceneItem(cairo_t* cr, const SceneItem& item) {
    const double y = std::round(RowAt(item.depth));
    const double half = HalfWidth(y);
    switch (item.item) {
    case Item::kLeftTree:
    case Item::kRightTree: {
        const double h = std::max(3.0, std::round(1.05 * half));
        const double w = std::max(1.0, std::round(h * 34.0 / 90.0));
        const double edge = half * 1.12;
        Place(cr, item.item == Item::kLeftTree ? kVanishX - edge - w : kVanishX + edge, y, w, h, DrawTree);
        break;
    }
    case Item::kBillboard: {
        const double w = std::round(0.85 * half);
        Place(cr, kVanishX + half * 1.12, y, w, std::round(w * 81.0 / 77.0), DrawBillboard);
        break;
    }
    case Item::kRival: {
        const Rgb tint = FromBytes(static_cast<int32_t>(item.tint >> 16), static_cast<int32_t>((item.tint >> 8) & 0xFF),
                                   static_cast<int32_t>(item.tint & 0xFF));
        Rival(cr, kVanishX + item.lane * half, y, static_cast<int32_t>(std::round(half)), tint);
        break;
    }
    }
}

}  // namespace

void DrawTitle(cairo_t* cr) {
    cairo_save(cr);
    DrawLandscape(cr, 320.0, kLandscapeHeight);
    cairo_restore(cr);
    Road(cr);
    for (const SceneItem& item : kScene) DrawSceneItem(cr, item);
    // The player's car, half the road wide where it stands, in the foreground.
    const double carBottom = 205.0;
    const double carWidth = std::round(HalfWidth(carBottom));
    const double carHeight = std::round(carWidth * 40.0 / 76.0);
    cairo_save(cr);
    cairo_translate(cr, std::round(kVanishX - carWidth / 2.0), carBottom - carHeight);
    DrawPlayerCar(cr, carWidth, carHeight, 2, 0);
    cairo_restore(cr);

    // A slanted chequered ribbon under the logo.
    cairo_save(cr);
    cairo_translate(cr, 160.0, 62.0);
    cairo_matrix_t slant;
    cairo_matrix_init(&slant, 1.0, 0.0, -0.2, 1.0, 0.0, 0.0);
    cairo_transform(cr, &slant);
    RoundedRectangle(cr, -118.0, -1.0, 236.0, 9.0, 1.5);
    FillWithOutline(cr, palette::White(), 2.0);
    for (int col = 0; col < 59; ++col) {
        for (int row = 0; row < 2; ++row) {
            if ((col + row) % 2 != 0) continue;
            cairo_rectangle(cr, -118.0 + col * 4.0, -0.5 + row * 4.0, 4.0, 4.0);
        }
    }
    SetColour(cr, palette::Outline());
    cairo_fill(cr);
    cairo_restore(cr);
    DrawLogo(cr, 160.0, 16.0, 36.0);

    // The invitation in a dark banner, and under it, along the bottom, the
    // controls in crisp pixel letters.
    const char* invite = "CLICK OR TAP TO START";
    const double textHeight = 9.0;
    const double gap = 1.5;
    const double textWidth = TextWidth(invite, textHeight, gap);
    RoundedRectangle(cr, 160.0 - textWidth / 2.0 - 12.0, 206.0, textWidth + 24.0, 20.0, 10.0);
    SetColour(cr, FromBytes(16, 18, 34));
    cairo_fill_preserve(cr);
    SetColour(cr, FromBytes(255, 200, 40));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    TextPath(cr, invite, 160.0 - textWidth / 2.0, 211.5, textHeight, gap, 0.0);
    SetColour(cr, palette::White());
    cairo_set_line_width(cr, 2.0);
    cairo_stroke(cr);
    cairo_rectangle(cr, 0.0, 227.0, 320.0, 13.0);
    SetColour(cr, FromBytes(16, 18, 34));
    cairo_fill(cr);
    const char* controls[] = {"ARROWS OR A D STEER - UP W SPACE GO - TAP OR ENTER STARTS",
                              "IN THE RACE A TAP ASKS TO END - TAP AGAIN OR ENTER ENDS"};
    for (int32_t line = 0; line < 2; ++line) {
        PixelText(cr, controls[line], (320 - PixelTextWidth(controls[line])) / 2, 228 + 6 * line,
                  FromBytes(255, 230, 150), false);
    }
}
