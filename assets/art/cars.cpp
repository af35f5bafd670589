#include "assets/art/cars.h"

#include <cmath>

#include "assets/art/canvas.h"

namespace {

// The car is designed in a box 76 x 40, the player's picture size, and
// scaled to each picture.
constexpr double kDesignWidth = 76.0;
constexpr double kDesignHeight = 40.0;

void Tyre(cairo_t* cr, double x, double y, double w, double h, int32_t treadPhase) {
    RoundedRectangle(cr, x, y, w, h, 2.0);
    FillWithOutline(cr, palette::Tyre(), 1.0);
    // Tread blocks across the tyre's face; they move down as the wheel rolls.
    cairo_save(cr);
    RoundedRectangle(cr, x + 1.0, y + 1.0, w - 2.0, h - 2.0, 1.5);
    cairo_clip(cr);
    SetColour(cr, FromBytes(74, 74, 82));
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

void TailLamp(cairo_t* cr, double x, double y, double w, double h) {
    RoundedRectangle(cr, x, y, w, h, 1.5);
    FillGradientWithOutline(cr, FromBytes(255, 120, 90), FromBytes(190, 10, 14), y, y + h, 1.0);
    // An amber indicator at the outer end and a bright core.
    RoundedRectangle(cr, x + w * 0.55, y + 1.2, w * 0.3, h - 2.4, 0.8);
    SetColour(cr, FromBytes(255, 230, 200));
    cairo_fill(cr);
}

}  // namespace

void DrawCar(cairo_t* cr, double width, double height, const CarLook& look, double turn, double wheelSteer,
             int32_t treadPhase) {
    cairo_save(cr);
    cairo_scale(cr, width / kDesignWidth, height / kDesignHeight);

    // The rear face moves against the turn; the flank grows on the turn's side.
    const double shift = -3.0 * turn;
    const double flankDepth = 8.0 * std::fabs(turn);
    const double side = turn >= 0.0 ? 1.0 : -1.0;
    const double left = 6.0 + shift + (turn > 0.0 ? 0.0 : flankDepth * 0.35);
    const double right = 70.0 + shift - (turn < 0.0 ? 0.0 : flankDepth * 0.35);
    const double mid = (left + right) / 2.0;
    const double halfWidth = (right - left) / 2.0;
    auto X = [&](double fraction) { return mid + fraction * halfWidth; };

    // Flank: body side and the front tyre peeking out below it.
    if (flankDepth > 0.5) {
        const double edge = side > 0.0 ? right : left;
        const double outer = edge + side * flankDepth;
        const double tyreX = outer - side * 3.5;
        cairo_save(cr);
        cairo_translate(cr, tyreX, 32.0);
        cairo_scale(cr, 1.0 + 0.6 * std::fabs(wheelSteer), 1.0);
        Tyre(cr, -3.0, -5.5, 6.0, 11.0, treadPhase);
        cairo_restore(cr);
        cairo_move_to(cr, edge, 33.0);
        cairo_line_to(cr, edge, 17.0);
        cairo_line_to(cr, outer, 15.5);
        cairo_line_to(cr, outer, 27.0);
        cairo_line_to(cr, outer - side * 2.5, 31.0);
        cairo_close_path(cr);
        FillWithOutline(cr, look.flank, 1.0);
        // The side window of the cabin.
        const double cabinEdge = mid + side * halfWidth * 0.66;
        cairo_move_to(cr, cabinEdge, 15.0);
        cairo_line_to(cr, cabinEdge - side * 2.0, 6.0);
        cairo_line_to(cr, cabinEdge + side * flankDepth * 0.5, 7.5);
        cairo_line_to(cr, cabinEdge + side * flankDepth * 0.8, 14.5);
        cairo_close_path(cr);
        FillWithOutline(cr, Scale(palette::Glass(), 0.8), 1.0);
    }

    // Underbody and rear tyres.
    RoundedRectangle(cr, X(-0.8), 30.0, 1.6 * halfWidth, 8.0, 2.0);
    FillWithOutline(cr, FromBytes(40, 40, 46), 1.0);
    Tyre(cr, X(-0.98), 26.0, 13.0, 13.6, treadPhase);
    Tyre(cr, X(0.98) - 13.0, 26.0, 13.0, 13.6, treadPhase);

    // Lower body: the bumper and the rear panel.
    cairo_move_to(cr, X(-1.0), 18.0);
    cairo_line_to(cr, X(1.0), 18.0);
    cairo_line_to(cr, X(1.0), 31.0);
    cairo_line_to(cr, X(0.92), 34.0);
    cairo_line_to(cr, X(-0.92), 34.0);
    cairo_line_to(cr, X(-1.0), 31.0);
    cairo_close_path(cr);
    FillGradientWithOutline(cr, look.bodyTop, look.bodyBottom, 16.0, 34.0, 1.0);

    // Diffuser and exhausts.
    RoundedRectangle(cr, X(-0.5), 30.5, halfWidth, 4.5, 1.0);
    FillWithOutline(cr, FromBytes(52, 52, 60), 1.0);
    for (double f : {-0.36, 0.36}) {
        Ellipse(cr, X(f), 33.0, 2.3, 1.7);
        FillWithOutline(cr, palette::Chrome(), 1.0);
        Ellipse(cr, X(f), 33.2, 1.2, 0.9);
        SetColour(cr, palette::Tyre());
        cairo_fill(cr);
    }

    // Tail lamps and the number plate.
    TailLamp(cr, X(-0.94), 20.0, 15.0, 5.5);
    cairo_save(cr);
    cairo_translate(cr, X(0.94), 0.0);
    cairo_scale(cr, -1.0, 1.0);
    TailLamp(cr, 0.0, 20.0, 15.0, 5.5);
    cairo_restore(cr);
    RoundedRectangle(cr, mid - 7.0, 24.0, 14.0, 5.0, 0.8);
    FillWithOutline(cr, FromBytes(250, 214, 40), 1.0);
    SetColour(cr, palette::Outline());
    cairo_set_line_width(cr, 1.0);
    for (double px = mid - 4.5; px < mid + 5.0; px += 3.0) {
        cairo_move_to(cr, px, 25.6);
        cairo_line_to(cr, px, 27.4);
    }
    cairo_stroke(cr);

    // Cabin: the roof pillars and the rear window.
    const double cabinShift = shift * 0.5;
    cairo_move_to(cr, X(-0.74) + cabinShift * 0.2, 18.5);
    cairo_line_to(cr, X(-0.52) + cabinShift, 5.0);
    cairo_line_to(cr, X(0.52) + cabinShift, 5.0);
    cairo_line_to(cr, X(0.74) + cabinShift * 0.2, 18.5);
    cairo_close_path(cr);
    FillGradientWithOutline(cr, look.bodyTop, look.bodyBottom, 4.0, 20.0, 1.0);
    cairo_move_to(cr, X(-0.62) + cabinShift * 0.3, 16.0);
    cairo_line_to(cr, X(-0.45) + cabinShift, 7.5);
    cairo_line_to(cr, X(0.45) + cabinShift, 7.5);
    cairo_line_to(cr, X(0.62) + cabinShift * 0.3, 16.0);
    cairo_close_path(cr);
    FillGradientWithOutline(cr, FromBytes(90, 120, 160), palette::Glass(), 7.5, 16.0, 1.0);
    // A streak of sky reflected in the glass.
    cairo_move_to(cr, X(-0.36) + cabinShift, 8.5);
    cairo_line_to(cr, X(-0.18) + cabinShift, 8.5);
    cairo_line_to(cr, X(-0.40) + cabinShift * 0.3, 15.0);
    cairo_line_to(cr, X(-0.55) + cabinShift * 0.3, 15.0);
    cairo_close_path(cr);
    SetColour(cr, FromBytes(160, 190, 220));
    cairo_fill(cr);

    // Deck lid between the window and the lamps, with a highlight line.
    cairo_move_to(cr, X(-0.97), 18.6);
    cairo_line_to(cr, X(0.97), 18.6);
    SetColour(cr, Mix(look.bodyTop, palette::White(), 0.45));
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);

    if (look.rearWing) {
        for (double f : {-0.45, 0.45}) {
            cairo_rectangle(cr, X(f) - 1.5, 11.0, 3.0, 8.0);
            FillWithOutline(cr, FromBytes(40, 40, 46), 1.0);
        }
        cairo_move_to(cr, X(-1.02), 9.5);
        cairo_line_to(cr, X(1.02), 9.5);
        cairo_line_to(cr, X(1.0), 13.5);
        cairo_line_to(cr, X(-1.0), 13.5);
        cairo_close_path(cr);
        FillGradientWithOutline(cr, look.bodyTop, look.bodyBottom, 9.0, 14.0, 1.0);
    } else {
        cairo_move_to(cr, X(-0.8), 17.0);
        cairo_line_to(cr, X(0.8), 17.0);
        cairo_line_to(cr, X(0.84), 19.0);
        cairo_line_to(cr, X(-0.84), 19.0);
        cairo_close_path(cr);
        FillWithOutline(cr, look.bodyBottom, 1.0);
    }
    cairo_restore(cr);
}

void DrawPlayerCar(cairo_t* cr, double width, double height, int32_t steeringFrame, int32_t animationSet) {
    const CarLook look = {FromBytes(255, 86, 70), FromBytes(168, 8, 16), FromBytes(150, 12, 20), true};
    const double turn = (steeringFrame - 2) * 0.5;
    DrawCar(cr, width, height, look, turn, turn, animationSet);
}
