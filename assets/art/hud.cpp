#include "assets/art/hud.h"

#include <algorithm>
#include <cmath>

#include "assets/art/canvas.h"
#include "assets/art/hud_layout.h"
#include "assets/art/lettering.h"

namespace {

constexpr double kLabelHeight = 8.0;
// The digits' stroke, and the plain columns it leaves in each digit's cell
// of the strip on the left and on the right.
constexpr double kDigitStroke = 2.3;
constexpr double kDigitLeftMargin = 0.5 + kDigitStroke / 2.0;
constexpr double kDigitRightMargin = 1.0 + kDigitStroke / 2.0;
constexpr double kLabelGap = 1.6;
constexpr double kLabelStroke = 1.7;

Rgb Ink() { return FromBytes(26, 30, 52); }
Rgb PanelLight() { return Mix(palette::PanelGrey(), palette::White(), 0.6); }
Rgb PanelShade() { return Scale(palette::PanelGrey(), 0.62); }

// A label in white on a coloured tab ending at column right, the tab as tall
// as the digits beside it, from row top.
void Label(cairo_t* cr, const char* text, double right, double top, const Rgb& tab) {
    const double width = TextWidth(text, kLabelHeight, kLabelGap);
    const double x = right - width - 6.0;
    RoundedRectangle(cr, x - 5.5, top - 0.5, width + 11.0, kDigitHeight + 1.0, 3.0);
    FillGradientWithOutline(cr, Mix(tab, palette::White(), 0.25), Scale(tab, 0.8), top, top + kDigitHeight, 1.0);
    TextPath(cr, text, x, top + 3.0, kLabelHeight, kLabelGap, 0.0);
    SetColour(cr, palette::Outline());
    cairo_set_line_width(cr, kLabelStroke + 1.4);
    cairo_stroke(cr);
    TextPath(cr, text, x, top + 3.0, kLabelHeight, kLabelGap, 0.0);
    SetColour(cr, palette::White());
    cairo_set_line_width(cr, kLabelStroke);
    cairo_stroke(cr);
}

// A recessed window around the digits: plain panel grey inside, as the digits'
// own background, shaded above and left, lit below and right.
void Well(cairo_t* cr, double left, double top, double right, double bottom) {
    const double x0 = left - 3.5;
    const double y0 = top - 2.5;
    const double x1 = right + 3.5;
    const double y1 = bottom + 2.5;
    cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
    SetColour(cr, palette::PanelGrey());
    cairo_fill(cr);
    cairo_set_line_width(cr, 1.0);
    cairo_move_to(cr, x0, y1);
    cairo_line_to(cr, x0, y0);
    cairo_line_to(cr, x1, y0);
    SetColour(cr, PanelShade());
    cairo_stroke(cr);
    cairo_move_to(cr, x1, y0);
    cairo_line_to(cr, x1, y1);
    cairo_line_to(cr, x0, y1);
    SetColour(cr, PanelLight());
    cairo_stroke(cr);
}

void Screw(cairo_t* cr, double x, double y) {
    Ellipse(cr, x, y, 2.2, 2.2);
    FillGradientWithOutline(cr, PanelLight(), PanelShade(), y - 2.0, y + 2.0, 0.0);
    cairo_move_to(cr, x - 1.2, y + 1.0);
    cairo_line_to(cr, x + 1.2, y - 1.0);
    SetColour(cr, PanelShade());
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
}

void CheckeredFlag(cairo_t* cr, double x, double y) {
    SetColour(cr, Ink());
    cairo_set_line_width(cr, 1.4);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x, y + 15.0);
    cairo_stroke(cr);
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 5; ++col) {
            cairo_rectangle(cr, x + 1.0 + col * 3.0, y + row * 3.0 + std::sin(col * 0.9) * 0.8, 3.0, 3.0);
            SetColour(cr, (row + col) % 2 == 0 ? Ink() : palette::White());
            cairo_fill(cr);
        }
    }
}

// A bar of `count` segments from column x, the first `lit` of them lit in
// `colour` with a brighter top row, the rest dark.
void LitSegments(cairo_t* cr, double x, int32_t count, int32_t lit, const Rgb& colour) {
    cairo_save(cr);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    for (int32_t i = 0; i < count; ++i) {
        const double left = x + i * 4.0;
        cairo_rectangle(cr, left - 1.0, 10.0, 5.0, 7.0);
        SetColour(cr, FromBytes(16, 16, 20));
        cairo_fill(cr);
        cairo_rectangle(cr, left, 11.0, 3.0, 5.0);
        SetColour(cr, i < lit ? colour : FromBytes(44, 46, 54));
        cairo_fill(cr);
        if (i < lit) {
            cairo_rectangle(cr, left, 11.0, 3.0, 1.0);
            SetColour(cr, Mix(colour, palette::White(), 0.5));
            cairo_fill(cr);
        }
    }
    cairo_restore(cr);
}

Rgb SymbolLight() { return FromBytes(255, 190, 40); }

// A fuel pump five rows high from (x, y): the pump and its hose.
void FuelPump(cairo_t* cr, double x, double y) {
    cairo_save(cr);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    SetColour(cr, SymbolLight());
    cairo_rectangle(cr, x, y, 4.0, 5.0);
    cairo_rectangle(cr, x + 4.0, y + 1.0, 1.0, 1.0);
    cairo_rectangle(cr, x + 5.0, y + 2.0, 1.0, 3.0);
    cairo_fill(cr);
    cairo_rectangle(cr, x + 1.0, y + 1.0, 2.0, 1.0);
    SetColour(cr, FromBytes(16, 16, 20));
    cairo_fill(cr);
    cairo_restore(cr);
}

// A thermometer five rows high from (x, y): the stem over its bulb.
void Thermometer(cairo_t* cr, double x, double y) {
    cairo_save(cr);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    SetColour(cr, SymbolLight());
    cairo_rectangle(cr, x + 1.0, y, 1.0, 3.0);
    cairo_rectangle(cr, x, y + 3.0, 3.0, 2.0);
    cairo_rectangle(cr, x + 2.0, y + 1.0, 1.0, 1.0);
    cairo_fill(cr);
    cairo_restore(cr);
}

// The dashboard as one scene 320 x 19 pixels: rows 0 to 5 are the gauge
// picture's (its columns 255 to 319), rows 6 to 18 the bottom strip's.
void DashboardScene(cairo_t* cr) {
    const Rgb top = FromBytes(66, 68, 78);
    const Rgb bottom = FromBytes(28, 29, 34);
    const Rgb lip = FromBytes(150, 154, 166);
    // The binnacle rising at the right end around the gauge.
    cairo_move_to(cr, 255.0, 7.0);
    cairo_curve_to(cr, 259.0, 6.0, 262.0, 1.2, 268.0, 1.2);
    cairo_line_to(cr, 321.0, 1.2);
    cairo_line_to(cr, 321.0, 20.0);
    cairo_line_to(cr, 255.0, 20.0);
    cairo_close_path(cr);
    FillGradientWithOutline(cr, top, bottom, 1.0, 19.0, 0.0);
    cairo_rectangle(cr, -1.0, 6.0, 322.0, 14.0);
    FillGradientWithOutline(cr, top, bottom, 6.0, 19.0, 0.0);
    // A lit lip along the dashboard's edge, following the binnacle.
    cairo_move_to(cr, -1.0, 6.5);
    cairo_line_to(cr, 254.0, 6.5);
    cairo_curve_to(cr, 259.0, 5.8, 262.0, 1.7, 268.0, 1.7);
    cairo_line_to(cr, 321.0, 1.7);
    SetColour(cr, lip);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    // The gauge, whole inside the binnacle: a half-round dark dial on its
    // chrome base, with ticks, a red zone and an orange needle on its hub.
    const double cx = 292.0;
    const double cy = 16.0;
    const double radius = 13.0;
    cairo_arc(cr, cx, cy, radius + 1.5, M_PI, 2.0 * M_PI);
    cairo_line_to(cr, cx + radius + 1.5, 18.0);
    cairo_line_to(cr, cx - radius - 1.5, 18.0);
    cairo_close_path(cr);
    SetColour(cr, palette::Chrome());
    cairo_fill(cr);
    cairo_arc(cr, cx, cy, radius, M_PI, 2.0 * M_PI);
    cairo_close_path(cr);
    SetColour(cr, FromBytes(14, 16, 22));
    cairo_fill(cr);
    for (int i = 0; i <= 10; ++i) {
        const double a = M_PI * (1.05 + 0.9 * i / 10.0);
        const double inner = i % 2 == 0 ? radius - 4.0 : radius - 2.5;
        cairo_move_to(cr, cx + std::cos(a) * inner, cy + std::sin(a) * inner);
        cairo_line_to(cr, cx + std::cos(a) * (radius - 0.8), cy + std::sin(a) * (radius - 0.8));
        SetColour(cr, i >= 8 ? FromBytes(255, 60, 40) : palette::White());
        cairo_set_line_width(cr, 1.0);
        cairo_stroke(cr);
    }
    const double needle = M_PI * 1.62;
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + std::cos(needle) * (radius - 2.0), cy + std::sin(needle) * (radius - 2.0));
    SetColour(cr, FromBytes(255, 140, 20));
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    Ellipse(cr, cx, cy, 1.6, 1.6);
    SetColour(cr, palette::Chrome());
    cairo_fill(cr);
    // Stitching along the padded edge, in the car's red.
    cairo_move_to(cr, 2.0, 9.5);
    cairo_line_to(cr, 252.0, 9.5);
    cairo_curve_to(cr, 258.0, 9.0, 262.0, 4.5, 268.0, 4.5);
    cairo_line_to(cr, 276.0, 4.5);
    const double dashes[2] = {3.0, 2.0};
    cairo_set_dash(cr, dashes, 2, 0.0);
    SetColour(cr, FromBytes(170, 40, 40));
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0.0);
    // Three warning lamps, lit: each a glow around a bright lens with a hot
    // centre.
    const Rgb lamps[] = {FromBytes(60, 220, 90), FromBytes(255, 190, 40), FromBytes(90, 170, 255)};
    for (int i = 0; i < 3; ++i) {
        const double x = 14.0 + i * 9.0;
        Ellipse(cr, x, 12.5, 3.6, 3.6);
        SetColour(cr, Mix(lamps[i], bottom, 0.55));
        cairo_fill(cr);
        Ellipse(cr, x, 12.5, 2.3, 2.3);
        FillWithOutline(cr, lamps[i], 0.0);
        Ellipse(cr, x - 0.4, 12.1, 0.9, 0.9);
        SetColour(cr, Mix(lamps[i], palette::White(), 0.7));
        cairo_fill(cr);
    }
    // The fuel and temperature gauges, bars of lit segments beside their
    // symbols: the tank nearly full, the engine warm.
    FuelPump(cr, 112.0, 11.0);
    LitSegments(cr, 121.0, 8, 7, FromBytes(60, 220, 90));
    Thermometer(cr, 172.0, 11.0);
    LitSegments(cr, 179.0, 8, 4, FromBytes(90, 170, 255));
}

// The ink of two digits set from column x: where their right edge falls.
double TwoDigitInkEnd(double x, int32_t first, int32_t second) {
    return x + (kDigitEdges[first + 1] - kDigitEdges[first]) + (kDigitEdges[second + 1] - kDigitEdges[second]) -
           kDigitRightMargin;
}

// The panel's face in a bezel of the dashboard's dark tones: the face runs
// from a lighter grey at the top to a darker one at the bottom, inside a lit
// lip, and the wells around the numbers are flat panel grey.
void PanelFace(cairo_t* cr) {
    const Rgb bezelTop = FromBytes(66, 68, 78);
    const Rgb bezelBottom = FromBytes(28, 29, 34);
    cairo_rectangle(cr, 0.0, 0.0, 320.0, 62.0);
    FillGradientWithOutline(cr, bezelTop, bezelBottom, 0.0, 62.0, 0.0);
    RoundedRectangle(cr, 2.0, 2.0, 316.0, 56.0, 3.0);
    FillGradientWithOutline(cr, Mix(palette::PanelGrey(), palette::White(), 0.22), Scale(palette::PanelGrey(), 0.86),
                            2.0, 58.0, 0.0);
    // The lip: lit along the top and left, in shade along the bottom and right.
    cairo_set_line_width(cr, 1.0);
    cairo_move_to(cr, 2.5, 57.5);
    cairo_line_to(cr, 2.5, 2.5);
    cairo_line_to(cr, 317.5, 2.5);
    SetColour(cr, PanelLight());
    cairo_stroke(cr);
    cairo_move_to(cr, 317.5, 2.5);
    cairo_line_to(cr, 317.5, 57.5);
    cairo_line_to(cr, 2.5, 57.5);
    SetColour(cr, PanelShade());
    cairo_stroke(cr);
    cairo_rectangle(cr, 0.0, 60.0, 320.0, 2.0);
    SetColour(cr, palette::Outline());
    cairo_fill(cr);
}

}  // namespace

void DrawHudPanel(cairo_t* cr) {
    PanelFace(cr);
    for (double x : {7.0, 313.0}) {
        Screw(cr, x, 7.0);
        Screw(cr, x, 52.0);
    }

    // Time: minutes, colon, seconds in one window. The colon stands midway
    // between the ink of the minutes as a race shows them ("00") and the
    // seconds' first digit, on whole pixels.
    Label(cr, "TIME", kMinutesGap.x - 6.0, kMinutesGap.y, FromBytes(220, 40, 40));
    Well(cr, kMinutesGap.x, kMinutesGap.y, kSecondsGap.x + kSecondsGap.width, kSecondsGap.y + kDigitHeight);
    const double colonLeft =
        std::round((TwoDigitInkEnd(kMinutesGap.x, 0, 0) + kSecondsGap.x + kDigitLeftMargin) / 2.0 - 1.0);
    for (double y : {kMinutesGap.y + 4.0, kMinutesGap.y + 9.0}) {
        cairo_rectangle(cr, colonLeft, y, 2.0, 2.0);
        SetColour(cr, Ink());
        cairo_fill(cr);
    }

    // Speed with its unit.
    Label(cr, "SPEED", kSpeedGap.x - 6.0, kSpeedGap.y, FromBytes(30, 110, 220));
    Well(cr, kSpeedGap.x, kSpeedGap.y, kSpeedGap.x + kSpeedGap.width, kSpeedGap.y + kDigitHeight);
    TextPath(cr, "KM/H", kSpeedGap.x + kSpeedGap.width + 8.0, kSpeedGap.y + 4.0, kLabelHeight, kLabelGap, 0.0);
    SetColour(cr, Ink());
    cairo_set_line_width(cr, kLabelStroke);
    cairo_stroke(cr);

    // Race position out of the field.
    Label(cr, "POS", kPositionGap.x - 6.0, kPositionGap.y, FromBytes(30, 160, 60));
    Well(cr, kPositionGap.x, kPositionGap.y, kFieldSizeGap.x + kFieldSizeGap.width, kFieldSizeGap.y + kDigitHeight);
    // The slash as near midway between a two-digit position ("23") and the
    // field size as it can stand without entering the position's gap.
    const double slashStroke = 1.5;
    const double slashMiddle = (TwoDigitInkEnd(kPositionGap.x, 2, 3) + kFieldSizeGap.x + kDigitLeftMargin) / 2.0;
    const double slashBottom = std::max(slashMiddle - 1.5, kPositionGap.x + kPositionGap.width + slashStroke / 2.0);
    cairo_move_to(cr, slashBottom + 3.0, kPositionGap.y + 2.0);
    cairo_line_to(cr, slashBottom, kPositionGap.y + 12.0);
    SetColour(cr, Ink());
    cairo_set_line_width(cr, slashStroke);
    cairo_stroke(cr);
    CheckeredFlag(cr, 276.0, 34.0);

    // The name, small, in the lower left.
    const char* name = "KELVARIN";
    TextPath(cr, name, 14.0, 37.0, 10.0, 1.5, 0.22);
    SetColour(cr, palette::Outline());
    cairo_set_line_width(cr, 3.6);
    cairo_stroke(cr);
    TextPath(cr, name, 14.0, 37.0, 10.0, 1.5, 0.22);
    SetColour(cr, palette::PlayerRed());
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
}

void DrawDigitStrip(cairo_t* cr) {
    SetColour(cr, palette::PanelGrey());
    cairo_paint(cr);
    const double stroke = kDigitStroke;
    for (int d = 0; d < kDigits; ++d) {
        const double left = kDigitEdges[d] + kDigitLeftMargin;
        const double right = kDigitEdges[d + 1] - kDigitRightMargin;
        const char c = static_cast<char>('0' + d);
        GlyphPath(cr, c, left, 1.0 + stroke / 2.0, right - left, kDigitHeight - 2.0 - stroke, 0.0);
        SetColour(cr, Ink());
        cairo_set_line_width(cr, stroke);
        cairo_stroke(cr);
    }
}

void DrawBottomStrip(cairo_t* cr) {
    cairo_translate(cr, 0.0, -6.0);
    DashboardScene(cr);
}

void DrawGauge(cairo_t* cr) {
    cairo_translate(cr, -255.0, 0.0);
    DashboardScene(cr);
}
