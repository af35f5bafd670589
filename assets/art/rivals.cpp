#include "assets/art/rivals.h"

#include "assets/art/canvas.h"
#include "assets/art/cars.h"

namespace {

// Under 16 pixels wide there is no room for a drawn car: the far rivals are
// set pixel by pixel from a tiny pattern, scaled to the picture size, so
// that they stay crisp: roof and window, body, lamps, tyres.
void DrawTinyRival(cairo_t* cr, int32_t width, int32_t height) {
    const Rgb body = palette::RivalWhite();
    const Rgb shade = FromBytes(200, 200, 204);
    const Rgb glass = palette::Glass();
    const Rgb lamp = palette::TailLamp();
    const Rgb tyre = palette::Tyre();
    auto put = [&](int32_t x, int32_t y, const Rgb& colour) {
        cairo_rectangle(cr, x, y, 1, 1);
        SetColour(cr, colour);
        cairo_fill(cr);
    };
    const int32_t cabinInset = width / 4;
    for (int32_t y = 0; y < height; ++y) {
        const bool roof = y == 0;
        const bool bottom = y == height - 1;
        const bool lampRow = height >= 4 && y == height - 2;
        for (int32_t x = 0; x < width; ++x) {
            const bool edge = x == 0 || x == width - 1;
            if (roof) {
                if (x >= cabinInset && x < width - cabinInset) put(x, y, x == cabinInset || x == width - cabinInset - 1 ? shade : body);
            } else if (bottom) {
                const bool wheel = x < (width + 3) / 4 || x >= width - (width + 3) / 4;
                put(x, y, wheel ? tyre : palette::Outline());
            } else if (y == 1 && height >= 6) {
                const bool inCabin = x > cabinInset - 1 && x < width - cabinInset;
                if (inCabin) put(x, y, x == cabinInset - 1 + 1 || x == width - cabinInset - 1 ? body : glass);
                else if (x >= cabinInset - 1 && x <= width - cabinInset) put(x, y, body);
            } else if (lampRow) {
                put(x, y, edge || x == 1 || x == width - 2 ? lamp : shade);
            } else {
                put(x, y, edge ? shade : body);
            }
        }
    }
}

}  // namespace

void DrawRival(cairo_t* cr, int32_t width, int32_t height, int32_t view) {
    if (width < 16) {
        DrawTinyRival(cr, width, height);
        return;
    }
    const CarLook look = {palette::RivalWhite(), FromBytes(188, 188, 194), FromBytes(168, 168, 176), false};
    const double turn = view == 0 ? -0.7 : (view == 2 ? 0.7 : 0.0);
    DrawCar(cr, width, height, look, turn, 0.0, 0);
}
