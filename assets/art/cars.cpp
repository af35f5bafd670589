#include "assets/art/cars.h"

#include <cmath>

#include "assets/art/canvas.h"
#include "assets/art/rival_colours.h"

namespace {

// The car is designed in a box 76 x 40, the player's picture size, and
// scaled to each picture.
constexpr double kDesignWidth = 76.0;
constexpr double kDesignHeight = 40.0;

void Tyre(cairo_t* cr, double x, double y, double w, double h, int32_t treadPhase, const Rgb& tread) {
    RoundedRectangle(cr, x, y, w, h, 2.0);
    FillWithOutline(cr, palette::Tyre(), 1.0);
    // Tread blocks across the tyre's face; they move down as the wheel rolls.
    cairo_save(cr);
    RoundedRectangle(cr, x + 1.0, y + 1.0, w - 2.0, h - 2.0, 1.5);
    cairo_clip(cr);
    SetColour(cr, tread);
    cairo_set_line_width(cr, 1.1);
    const double period = 3.2;
    for (double ty = y + 1.0 + (treadPhase != 0 ? period / 2.0 : 0.0); ty < y + h; ty += period) {
        cairo_move_to(cr, x + 1.0, ty);
        cairo_line_to(cr, x + w / 2.0, ty + 0.8);
        cairo_line_to(cr, x + w - 1.0, ty);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
}

// The colours of the lamps, glass, plate and chrome.
struct CarDetails {
    Rgb lampTop;
    Rgb lampBottom;
    Rgb lampCore;  // the bright core in the lamp
    Rgb plate;
    Rgb glassTop;
    Rgb glassBottom;
    Rgb reflection;
    Rgb chrome;
    Rgb tread;
    Rgb bar;            // the light bar the lamps sit in
    Rgb deckShine;      // the sun on the deck's edge
    Rgb shoulderShine;  // the sun along the flank's top
    double coreFrom;    // the lamp's core, from and length as shares of the lamp's width
    double coreLength;
};

CarDetails DetailsFor(const CarLook& look) {
    if (look.tintable) {
        using namespace rival_colours;
        // The core at the lamp's outer end, a third of it, so that the red
        // lamp reads as a tail light and the core as its hottest part.
        return {FromRgb565(kLamp),
                FromRgb565(kLamp),
                FromRgb565(kLampCore),
                FromRgb565(kHighlight),
                FromRgb565(kDark),
                FromRgb565(kGlass),
                FromRgb565(kPaint),
                FromRgb565(kPaint),
                FromRgb565(kShade),
                FromRgb565(kOutline),
                FromRgb565(kHighlight),
                FromRgb565(kHighlight),
                0.08,
                0.36};
    }
    return {FromBytes(255, 120, 90),
            FromBytes(190, 10, 14),
            FromBytes(255, 230, 200),
            FromBytes(250, 214, 40),
            FromBytes(120, 160, 205),
            palette::Glass(),
            FromBytes(190, 215, 240),
            palette::Chrome(),
            FromBytes(88, 88, 98),
            FromBytes(34, 20, 26),
            Mix(look.bodyTop, palette::White(), 0.5),
            Mix(look.flank, palette::White(), 0.35),
            0.55,
            0.3};
}

void TailLamp(cairo_t* cr, double x, double y, double w, double h, const CarDetails& details) {
    RoundedRectangle(cr, x, y, w, h, 1.5);
    FillGradientWithOutline(cr, details.lampTop, details.lampBottom, y, y + h, 1.0);
    // A bright core toward the outer end.
    RoundedRectangle(cr, x + w * details.coreFrom, y + 1.2, w * details.coreLength, h - 2.4, 0.8);
    SetColour(cr, details.lampCore);
    cairo_fill(cr);
}

// Fills the row of device pixels that holds the point (x0, y), from there
// to x1, with the current colour: a line exactly one pixel wide at any scale.
void PixelRow(cairo_t* cr, double x0, double x1, double y) {
    double left = x0;
    double right = x1;
    double row = y;
    double unused = y;
    cairo_user_to_device(cr, &left, &row);
    cairo_user_to_device(cr, &right, &unused);
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_rectangle(cr, std::round(left), std::floor(row), std::round(right) - std::round(left), 1.0);
    cairo_fill(cr);
    cairo_restore(cr);
}

// The front wheel seen turned, centred on the origin: the tyre lit along its
// top and shaded below, and in its wall the rim, a lit rim edge round a
// shaded dish and a bright hub, set toward the side the wheel faces.
void SideWheel(cairo_t* cr, double side, int32_t treadPhase, const CarDetails& details) {
    Tyre(cr, -3.4, -6.0, 6.8, 12.0, treadPhase, details.tread);
    RoundedRectangle(cr, -2.7, -5.3, 5.4, 10.6, 2.2);
    FillGradientWithOutline(cr, Mix(palette::Tyre(), palette::White(), 0.3), Scale(palette::Tyre(), 0.5), -5.3, 5.3,
                            0.0);
    // The sun on the tyre's shoulder, over its top.
    cairo_move_to(cr, side * 2.3, 2.5);
    cairo_curve_to(cr, side * 2.5, -3.0, side * 1.0, -4.9, -side * 1.4, -4.9);
    SetColour(cr, Mix(palette::Tyre(), palette::White(), 0.45));
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    Ellipse(cr, side * 0.3, 0.2, 2.2, 4.1);
    FillGradientWithOutline(cr, details.chrome, Scale(details.chrome, 0.55), -4.0, 4.4, 0.8);
    Ellipse(cr, side * 0.4, 0.5, 1.3, 2.7);
    FillGradientWithOutline(cr, Scale(details.chrome, 0.4), Scale(details.chrome, 0.75), -2.3, 3.3, 0.0);
    Ellipse(cr, side * 0.4, 0.4, 0.6, 1.0);
    SetColour(cr, details.chrome);
    cairo_fill(cr);
}

// Rolls what is drawn next about a point at the height of the lamps: a car
// in a turn leans its body toward the outside of the turn on its springs.
void Roll(cairo_t* cr, double pivotX, double angle) {
    cairo_translate(cr, pivotX, 21.0);
    cairo_rotate(cr, angle);
    cairo_translate(cr, -pivotX, -21.0);
}

}  // namespace

void DrawCar(cairo_t* cr, double width, double height, const CarLook& look, double turn, double wheelSteer,
             int32_t treadPhase) {
    cairo_save(cr);
    cairo_scale(cr, width / kDesignWidth, height / kDesignHeight);
    const CarDetails details = DetailsFor(look);

    // The rear face moves against the turn and narrows a little; the flank
    // grows on the turn's side, its far end higher up the picture.
    const double shift = -3.0 * turn;
    const double flankDepth = 9.0 * std::fabs(turn);
    const double side = turn >= 0.0 ? 1.0 : -1.0;
    const double left = 5.0 + shift + (turn > 0.0 ? 0.0 : flankDepth * 0.4);
    const double right = 71.0 + shift - (turn < 0.0 ? 0.0 : flankDepth * 0.4);
    const double mid = (left + right) / 2.0;
    const double halfWidth = (right - left) / 2.0;
    auto X = [&](double fraction) { return mid + fraction * halfWidth; };
    // The roof, farther forward than the tail, moves toward the turn; the
    // body rolls away from the steering, the wheels stay on the road.
    const double cabinShift = shift + 4.5 * turn;
    const double roll = -0.07 * wheelSteer;

    if (flankDepth > 0.5) {
        const double edge = X(side);
        const double outer = edge + side * flankDepth;
        // The front tyre, farther away, turned with the steering so that its
        // face and hub show beyond the flank.
        cairo_save(cr);
        cairo_translate(cr, outer - side * 2.5, 30.0);
        cairo_scale(cr, 1.0 + 0.8 * std::fabs(wheelSteer), 1.0);
        SideWheel(cr, side, treadPhase, details);
        cairo_restore(cr);
        // The rear tyre's outer wall.
        RoundedRectangle(cr, side > 0.0 ? edge - 2.0 : edge - 3.0, 25.5, 5.0, 14.0, 2.0);
        FillWithOutline(cr, FromBytes(22, 22, 26), 1.0);
        // The flank, from the rear fender forward to the front wheel arch.
        cairo_save(cr);
        Roll(cr, mid, roll);
        cairo_move_to(cr, edge, 30.0);
        cairo_line_to(cr, edge, 22.5);
        cairo_curve_to(cr, edge, 19.0, edge + side * 1.0, 17.6, edge + side * 2.5, 17.4);
        cairo_line_to(cr, outer, 17.6);
        cairo_line_to(cr, outer, 24.0);
        cairo_curve_to(cr, outer - side * 1.0, 25.5, outer - side * 4.0, 25.0, outer - side * 6.0, 27.5);
        cairo_line_to(cr, edge + side * 1.5, 28.5);
        cairo_close_path(cr);
        FillGradientWithOutline(cr, look.flank, Scale(look.flank, 0.65), 17.0, 30.0, 1.0);
        // The shoulder catching the light along the flank's top.
        cairo_move_to(cr, edge + side * 2.0, 18.6);
        cairo_line_to(cr, outer - side * 0.8, 18.8);
        SetColour(cr, details.shoulderShine);
        cairo_set_line_width(cr, 0.9);
        cairo_stroke(cr);
        // The cabin's side window.
        cairo_move_to(cr, X(side * 0.66) + cabinShift * 0.3, 17.5);
        cairo_line_to(cr, X(side * 0.44) + cabinShift, 6.5);
        cairo_line_to(cr, X(side * 0.44) + cabinShift + side * flankDepth * 0.55, 7.5);
        cairo_line_to(cr, X(side * 0.66) + cabinShift * 0.3 + side * flankDepth * 0.9, 17.0);
        cairo_close_path(cr);
        FillWithOutline(cr, Scale(details.glassBottom, 0.75), 1.0);
        cairo_restore(cr);
    }

    // Underbody and the rear tyres, wide and showing below the body.
    cairo_rectangle(cr, X(-0.76), 27.0, 1.52 * halfWidth, 10.0);
    FillWithOutline(cr, FromBytes(36, 36, 42), 1.0);
    Tyre(cr, X(-1.0) + 0.8, 25.5, 14.0, 14.0, treadPhase, details.tread);
    Tyre(cr, X(1.0) - 14.8, 25.5, 14.0, 14.0, treadPhase, details.tread);

    // The rear of the body, with the fenders rounded over the wheels.
    cairo_save(cr);
    Roll(cr, mid, roll);
    cairo_move_to(cr, X(-1.0), 31.0);
    cairo_line_to(cr, X(-1.0), 22.5);
    cairo_curve_to(cr, X(-1.0), 19.5, X(-0.97), 17.5, X(-0.84), 17.0);
    cairo_line_to(cr, X(0.84), 17.0);
    cairo_curve_to(cr, X(0.97), 17.5, X(1.0), 19.5, X(1.0), 22.5);
    cairo_line_to(cr, X(1.0), 31.0);
    cairo_line_to(cr, X(0.6), 31.0);
    cairo_line_to(cr, X(0.54), 33.5);
    cairo_line_to(cr, X(-0.54), 33.5);
    cairo_line_to(cr, X(-0.6), 31.0);
    cairo_close_path(cr);
    FillGradientWithOutline(cr, look.bodyTop, look.bodyBottom, 17.0, 33.0, 1.0);

    // Diffuser with four exhaust pipes.
    RoundedRectangle(cr, X(-0.5), 30.0, halfWidth, 4.5, 1.0);
    FillWithOutline(cr, FromBytes(48, 48, 56), 1.0);
    for (double f : {-0.38, -0.24, 0.24, 0.38}) {
        Ellipse(cr, X(f), 32.3, 1.9, 1.5);
        FillWithOutline(cr, details.chrome, 0.8);
    }

    // A dark light bar across the tail with the lamps at its ends, and the plate.
    if (look.lightBar) {
        RoundedRectangle(cr, X(-0.93), 20.0, 1.86 * halfWidth, 5.5, 1.5);
        FillWithOutline(cr, details.bar, 1.0);
    }
    TailLamp(cr, X(-0.92), 20.0, 13.0, 5.5, details);
    cairo_save(cr);
    cairo_translate(cr, X(0.92), 0.0);
    cairo_scale(cr, -1.0, 1.0);
    TailLamp(cr, 0.0, 20.0, 13.0, 5.5, details);
    cairo_restore(cr);
    RoundedRectangle(cr, mid - 6.5, 25.5, 13.0, 4.5, 0.8);
    FillWithOutline(cr, details.plate, 1.0);
    SetColour(cr, palette::Outline());
    cairo_set_line_width(cr, 0.9);
    for (double px = mid - 4.0; px < mid + 4.5; px += 2.6) {
        cairo_move_to(cr, px, 26.9);
        cairo_line_to(cr, px, 28.6);
    }
    cairo_stroke(cr);

    // The cabin and its rear window.
    cairo_move_to(cr, X(-0.66) + cabinShift * 0.3, 17.5);
    cairo_curve_to(cr, X(-0.6) + cabinShift, 11.0, X(-0.52) + cabinShift, 6.5, X(-0.4) + cabinShift, 6.0);
    cairo_line_to(cr, X(0.4) + cabinShift, 6.0);
    cairo_curve_to(cr, X(0.52) + cabinShift, 6.5, X(0.6) + cabinShift, 11.0, X(0.66) + cabinShift * 0.3, 17.5);
    cairo_close_path(cr);
    FillGradientWithOutline(cr, look.bodyTop, look.bodyBottom, 5.0, 18.0, 1.0);
    cairo_move_to(cr, X(-0.55) + cabinShift * 0.4, 16.5);
    cairo_line_to(cr, X(-0.42) + cabinShift, 8.5);
    cairo_line_to(cr, X(0.42) + cabinShift, 8.5);
    cairo_line_to(cr, X(0.55) + cabinShift * 0.4, 16.5);
    cairo_close_path(cr);
    FillGradientWithOutline(cr, details.glassTop, details.glassBottom, 8.5, 16.5, 1.0);
    // A streak of sky reflected in the glass.
    cairo_move_to(cr, X(-0.3) + cabinShift, 9.3);
    cairo_line_to(cr, X(-0.14) + cabinShift, 9.3);
    cairo_line_to(cr, X(-0.3) + cabinShift * 0.4, 15.8);
    cairo_line_to(cr, X(-0.44) + cabinShift * 0.4, 15.8);
    cairo_close_path(cr);
    SetColour(cr, details.reflection);
    cairo_fill(cr);

    if (look.rearWing) {
        // A wing on two struts over the tail.
        for (double f : {-0.5, 0.5}) {
            cairo_rectangle(cr, X(f) - 1.2, 12.0, 2.4, 6.0);
            FillWithOutline(cr, FromBytes(40, 40, 46), 1.0);
        }
        cairo_move_to(cr, X(-0.98), 10.0);
        cairo_line_to(cr, X(0.98), 10.0);
        cairo_line_to(cr, X(0.96), 13.2);
        cairo_line_to(cr, X(-0.96), 13.2);
        cairo_close_path(cr);
        FillGradientWithOutline(cr, Mix(look.bodyTop, palette::White(), 0.2), look.bodyBottom, 10.0, 13.2, 1.0);
        // End plates at the wing's tips.
        for (double f : {-1.0, 1.0}) {
            RoundedRectangle(cr, X(f * 0.99) - 1.3, 8.6, 2.6, 6.2, 0.8);
            FillWithOutline(cr, FromBytes(40, 40, 46), 1.0);
        }
    } else {
        // A lip spoiler on the deck lid.
        cairo_move_to(cr, X(-0.86), 16.0);
        cairo_line_to(cr, X(0.86), 16.0);
        cairo_line_to(cr, X(0.9), 18.2);
        cairo_line_to(cr, X(-0.9), 18.2);
        cairo_close_path(cr);
        FillWithOutline(cr, look.bodyTop, 1.0);
    }
    // The sun catching the deck's edge.
    cairo_move_to(cr, X(-0.8), 18.6);
    cairo_line_to(cr, X(0.8), 18.6);
    SetColour(cr, details.deckShine);
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
    if (look.tintable) {
        // The sun along the roof and the spoiler, each one whole row of the
        // picture at every size: the brightest of the body's three steps
        // under every tint.
        SetColour(cr, details.deckShine);
        PixelRow(cr, X(-0.38) + cabinShift, X(0.38) + cabinShift, 6.6);
        PixelRow(cr, X(-0.82), X(0.82), 16.4);
    }
    cairo_restore(cr);
    cairo_restore(cr);
}

void DrawPlayerCar(cairo_t* cr, double width, double height, int32_t steeringFrame, int32_t animationSet) {
    const CarLook look = {FromBytes(255, 86, 70), FromBytes(168, 8, 16), FromBytes(150, 12, 20), true, true, false};
    const double turn = (steeringFrame - 2) * 0.5;
    DrawCar(cr, width, height, look, turn, turn, animationSet);
}
