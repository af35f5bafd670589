#include "assets/art/scenery.h"

#include <algorithm>
#include <cmath>

#include "assets/art/canvas.h"
#include "assets/art/lettering.h"
#include "assets/art/small_signs.h"

namespace {

// A pair of posts from the bottom of a board to the ground.
void Posts(cairo_t* cr, double width, double height, double top, double postWidth, double spread) {
    for (double f : {0.5 - spread, 0.5 + spread}) {
        const double x = std::round(width * f - postWidth / 2.0);
        cairo_rectangle(cr, x + 0.5, top, postWidth - 1.0, height - top - 0.5);
        FillGradientWithOutline(cr, palette::Steel(), palette::SteelDark(), top, height, 1.0);
    }
}

// A board filling width x boardHeight at the top, its corners rounded so the
// picture's top corners stay transparent.
void Board(cairo_t* cr, double width, double boardHeight, const Rgb& face) {
    const double radius = std::max(1.6, width * 0.05);
    RoundedRectangle(cr, 0.5, 0.5, width - 1.0, boardHeight - 1.0, radius);
    FillWithOutline(cr, face, 1.0);
}

// The field inside a sign's white rim.
struct Field {
    double x;
    double y;
    double width;
    double height;
};

// A white-rimmed board on two posts: the board over the top boardHeight
// rows, the posts from its lower edge to the ground. Returns the field
// inside the rim, for the sign's own picture.
Field PostedBoard(cairo_t* cr, double width, double height, double boardHeight, double postWidth, double spread) {
    Posts(cr, width, height, boardHeight - 2.0, postWidth, spread);
    Board(cr, width, boardHeight, palette::White());
    // At least one whole pixel of white rim inside the outline.
    const double rim = std::max(1.5, width * 0.045);
    return {0.5 + rim, 0.5 + rim, width - 1.0 - 2.0 * rim, boardHeight - 1.0 - 2.0 * rim};
}

// Fills the field with a flat colour, its corners a little rounded.
void FillField(cairo_t* cr, const Field& field, const Rgb& colour, double outlinePixels) {
    RoundedRectangle(cr, field.x, field.y, field.width, field.height, std::max(0.8, field.width * 0.03));
    FillWithOutline(cr, colour, outlinePixels);
}

// The brand in the game's lettering across the lower half of the field at
// (ix, iy), iw by ih, as large as fits, white in a dark edge.
void DrawBrand(cairo_t* cr, double ix, double iy, double iw, double ih) {
    const char* brand = "SUNFIZZ";
    const double gap = 1.3;
    const double slant = 0.16;
    double textHeight = ih * 0.36;
    const double room = iw * 0.92;
    const double fitted = TextWidth(brand, textHeight, gap) + textHeight * slant + textHeight * 0.3;
    if (fitted > room) textHeight *= room / fitted;
    const double textWidth = TextWidth(brand, textHeight, gap) + textHeight * slant;
    const double tx = ix + (iw - textWidth) / 2.0;
    const double ty = iy + ih * 0.94 - textHeight - textHeight * 0.15;
    const double stroke = std::max(1.0, textHeight * 0.24);
    TextPath(cr, brand, tx, ty, textHeight, gap, slant);
    SetColour(cr, palette::Outline());
    cairo_set_line_width(cr, stroke + 2.0);
    cairo_stroke(cr);
    TextPath(cr, brand, tx, ty, textHeight, gap, slant);
    SetColour(cr, palette::White());
    cairo_set_line_width(cr, stroke);
    cairo_stroke(cr);
}

}  // namespace

void DrawWindBoard(cairo_t* cr, int32_t width, int32_t height) {
    if (width < kSmallWindBoardWidth) {
        DrawSmallWindBoard(cr, width, height);
        return;
    }
    const double w = width;
    const double h = height;
    const double boardHeight = std::round(h * 0.72);
    const Field field = PostedBoard(cr, w, h, boardHeight, std::max(2.0, w * 0.07), 0.3);
    FillField(cr, field, palette::SignYellow(), 1.0);
    // The wind sock on its mast, streaming toward the middle of the road.
    const double unit = w / 96.0;
    const double mastX = w * 0.22;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    SetColour(cr, palette::Outline());
    cairo_set_line_width(cr, std::max(1.0, 3.0 * unit));
    cairo_move_to(cr, mastX, boardHeight * 0.2);
    cairo_line_to(cr, mastX, boardHeight * 0.84);
    cairo_stroke(cr);
    const double sockTop = boardHeight * 0.22;
    const double sockHeight = boardHeight * 0.3;
    const double sockLength = w * 0.56;
    const int bands = 4;
    for (int b = 0; b < bands; ++b) {
        const double x0 = mastX + sockLength * b / bands;
        const double x1 = mastX + sockLength * (b + 1) / bands;
        const double shrink0 = sockHeight * 0.16 * b;
        const double shrink1 = sockHeight * 0.16 * (b + 1);
        cairo_move_to(cr, x0, sockTop + shrink0 * 0.5);
        cairo_line_to(cr, x1, sockTop + shrink1 * 0.5 + sockHeight * 0.05);
        cairo_line_to(cr, x1, sockTop + sockHeight - shrink1 * 0.5 + sockHeight * 0.05);
        cairo_line_to(cr, x0, sockTop + sockHeight - shrink0 * 0.5);
        cairo_close_path(cr);
        FillWithOutline(cr, b % 2 == 0 ? palette::SignRed() : palette::White(), 1.0);
    }
    // Gust lines below the sock, set in whole pixels so that they stay
    // sharp: waves in step, each starting a little further right, three
    // where the board is tall enough to keep them apart, else two.
    cairo_save(cr);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    const double thick = std::max(1.0, std::round(2.6 * unit));
    const double swing = std::min(boardHeight * 0.045, thick * 0.7);
    const double wave = std::round(w * 0.42);
    const double spacing = std::max(thick + 2.0, std::round(boardHeight * 0.11));
    const int lines = boardHeight >= 40.0 ? 3 : 2;
    for (int i = 0; i < lines; ++i) {
        const double y = std::round(boardHeight * 0.62) + spacing * i;
        const double x0 = std::round(w * (0.34 + 0.05 * i));
        for (double x = x0; x < x0 + wave; x += 1.0) {
            const double lift = swing * std::sin(2.0 * M_PI * (x - w * 0.34) / wave);
            cairo_rectangle(cr, x, std::round(y - lift - thick / 2.0), 1.0, thick);
        }
    }
    SetColour(cr, palette::Outline());
    cairo_fill(cr);
    cairo_restore(cr);
}

void DrawBillboard(cairo_t* cr, int32_t width, int32_t height) {
    if (width < kSmallBillboardWidth) {
        DrawSmallBillboard(cr, width, height);
        return;
    }
    const double w = width;
    const double h = height;
    const double boardHeight = std::round(h * 0.64);
    const Field field = PostedBoard(cr, w, h, boardHeight, std::max(2.0, w * 0.08), 0.28);
    // The advert: a fizzy orange drink under a big sun on a sky-blue field.
    const double ix = field.x;
    const double iy = field.y;
    const double iw = field.width;
    const double ih = field.height;
    cairo_save(cr);
    cairo_rectangle(cr, ix, iy, iw, ih);
    cairo_clip(cr);
    cairo_rectangle(cr, ix, iy, iw, ih);
    FillGradientWithOutline(cr, FromBytes(30, 120, 230), FromBytes(120, 200, 255), iy, iy + ih, 0.0);
    // Sun with rays, upper left.
    const double sunX = ix + iw * 0.2;
    const double sunY = iy + ih * 0.28;
    const double sunR = ih * 0.2;
    SetColour(cr, FromBytes(255, 236, 120));
    for (int i = 0; i < 12; ++i) {
        const double a = i * M_PI / 6.0;
        cairo_move_to(cr, sunX, sunY);
        cairo_line_to(cr, sunX + std::cos(a - 0.12) * sunR * 2.0, sunY + std::sin(a - 0.12) * sunR * 2.0);
        cairo_line_to(cr, sunX + std::cos(a + 0.12) * sunR * 2.0, sunY + std::sin(a + 0.12) * sunR * 2.0);
        cairo_close_path(cr);
    }
    cairo_fill(cr);
    Ellipse(cr, sunX, sunY, sunR, sunR);
    FillWithOutline(cr, FromBytes(255, 190, 30), 1.0);
    // The bottle on the right.
    const double bx = ix + iw * 0.82;
    const double by = iy + ih * 0.06;
    const double bw = iw * 0.11;
    const double bh = ih * 0.5;
    cairo_move_to(cr, bx - bw * 0.2, by);
    cairo_line_to(cr, bx + bw * 0.2, by);
    cairo_line_to(cr, bx + bw * 0.25, by + bh * 0.25);
    cairo_curve_to(cr, bx + bw * 0.5, by + bh * 0.35, bx + bw * 0.5, by + bh * 0.4, bx + bw * 0.5, by + bh * 0.5);
    cairo_line_to(cr, bx + bw * 0.5, by + bh);
    cairo_line_to(cr, bx - bw * 0.5, by + bh);
    cairo_line_to(cr, bx - bw * 0.5, by + bh * 0.5);
    cairo_curve_to(cr, bx - bw * 0.5, by + bh * 0.4, bx - bw * 0.5, by + bh * 0.35, bx - bw * 0.25, by + bh * 0.25);
    cairo_close_path(cr);
    FillGradientWithOutline(cr, FromBytes(255, 170, 40), FromBytes(230, 90, 10), by, by + bh, 1.0);
    cairo_restore(cr);
    // The brand across the lower half of the board: in whole pixels where
    // drawn letters would blur, else drawn as large as fits.
    if (width < kPixelWordmarkBelow) {
        DrawPixelWordmark(cr, static_cast<int32_t>(std::lround(ix + (iw - PixelWordmarkWidth()) / 2.0)),
                          static_cast<int32_t>(std::lround(iy + ih * 0.96 - PixelWordmarkHeight())));
    } else {
        DrawBrand(cr, ix, iy, iw, ih);
    }
    // The board's rim again, over the clipped picture.
    RoundedRectangle(cr, 0.5, 0.5, w - 1.0, boardHeight - 1.0, std::max(1.6, w * 0.05));
    SetColour(cr, palette::Outline());
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
}

void DrawTree(cairo_t* cr, int32_t width, int32_t height) {
    const double w = width;
    const double h = height;
    if (width <= 1) {
        // One column: foliage over a trunk pixel, key on the top row.
        cairo_rectangle(cr, 0, 1, 1, h - 2);
        SetColour(cr, palette::LeafMid());
        cairo_fill(cr);
        cairo_rectangle(cr, 0, h - 1, 1, 1);
        SetColour(cr, palette::Bark());
        cairo_fill(cr);
        return;
    }
    const double cx = w / 2.0;
    const double trunkHeight = std::max(1.0, std::round(h * 0.1));
    const double trunkWidth = std::max(1.0, std::round(w * 0.18));
    cairo_rectangle(cr, cx - trunkWidth / 2.0, h - trunkHeight - 2.0, trunkWidth, trunkHeight + 2.0);
    FillWithOutline(cr, palette::Bark(), w >= 8 ? 1.0 : 0.0);
    // A tall flame-shaped crown, widest a little below its middle.
    const double crownBottom = h - trunkHeight;
    const double half = w / 2.0 - 0.5;
    auto crown = [&](double inset, double top, double bottom) {
        cairo_move_to(cr, cx, top);
        cairo_curve_to(cr, cx - half * 0.35 + inset * 0.3, top + (bottom - top) * 0.18, cx - half + inset,
                       top + (bottom - top) * 0.45, cx - half + inset, top + (bottom - top) * 0.72);
        cairo_curve_to(cr, cx - half + inset, bottom - (bottom - top) * 0.08, cx - half * 0.4, bottom, cx, bottom);
        cairo_curve_to(cr, cx + half * 0.4, bottom, cx + half - inset, bottom - (bottom - top) * 0.08,
                       cx + half - inset, top + (bottom - top) * 0.72);
        cairo_curve_to(cr, cx + half - inset, top + (bottom - top) * 0.45, cx + half * 0.35 - inset * 0.3,
                       top + (bottom - top) * 0.18, cx, top);
        cairo_close_path(cr);
    };
    // Shaded round: lit a little left of the middle, turning through the
    // leaf green to dark at the right edge, and darker toward the foot.
    crown(0.0, 0.5, crownBottom);
    cairo_pattern_t* round = cairo_pattern_create_linear(cx - half, 0.0, cx + half, 0.0);
    const Rgb lit = Mix(palette::LeafMid(), palette::LeafLight(), 0.7);
    const Rgb stops[] = {palette::LeafMid(), lit, palette::LeafMid(), palette::LeafDark(),
                         Scale(palette::LeafDark(), 0.8)};
    const double offsets[] = {0.0, 0.3, 0.58, 0.82, 1.0};
    for (int i = 0; i < 5; ++i) cairo_pattern_add_color_stop_rgb(round, offsets[i], stops[i].r, stops[i].g, stops[i].b);
    cairo_set_source(cr, round);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(round);
    cairo_pattern_t* foot = cairo_pattern_create_linear(0.0, crownBottom * 0.55, 0.0, crownBottom);
    cairo_pattern_add_color_stop_rgba(foot, 0.0, 0.0, 0.0, 0.0, 0.0);
    cairo_pattern_add_color_stop_rgba(foot, 1.0, 0.0, 0.1, 0.0, 0.3);
    cairo_set_source(cr, foot);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(foot);
    if (w >= 6) {
        SetColour(cr, palette::Outline());
        cairo_set_line_width(cr, PixelWidth(cr));
        cairo_stroke(cr);
    } else {
        cairo_new_path(cr);
    }
    if (w < 6) return;
    // Tufts down the crown: sunlit ones on the lit side, shadowed ones near
    // the right edge, each following the round of the crown.
    cairo_save(cr);
    crown(1.0, 1.5, crownBottom - 1.0);
    cairo_clip(cr);
    const int tufts = std::max(3, static_cast<int>(h / 9.0));
    for (int i = 0; i < tufts; ++i) {
        const double t = (i + 0.5) / tufts;
        const double ty = h * 0.06 + t * (crownBottom - h * 0.1);
        const double tr = w * (0.12 + 0.08 * std::sin(t * M_PI));
        Ellipse(cr, cx - w * 0.16 - (i % 2) * w * 0.05, ty, tr, tr * 1.3);
        SetColour(cr, Mix(lit, palette::LeafLight(), 0.5));
        cairo_fill(cr);
        Ellipse(cr, cx + w * 0.36, ty + tr * 0.6, tr * 0.7, tr);
        SetColour(cr, Scale(palette::LeafDark(), 0.85));
        cairo_fill(cr);
    }
    // Leaf clusters: the upper rim of each small clump caught by the light on
    // the sunny side, and shadowed arcs on the other.
    if (w >= 12) {
        const double radius = std::max(1.6, w * 0.09);
        const double spacing = radius * 1.7;
        int row = 0;
        for (double y = spacing; y < crownBottom - spacing * 0.5; y += spacing, ++row) {
            for (double f = -0.75 + (row % 2) * 0.25; f < 0.8; f += 0.5) {
                const double x = cx + f * half * 0.8;
                cairo_new_sub_path(cr);
                cairo_arc(cr, x, y, radius, M_PI * 1.15, M_PI * 1.85);
                SetColour(
                    cr, f < 0.1 ? Mix(palette::LeafLight(), palette::White(), 0.12) : Scale(palette::LeafDark(), 0.7));
                cairo_set_line_width(cr, 1.0);
                cairo_stroke(cr);
            }
        }
    }
    cairo_restore(cr);
}

void DrawChevronSign(cairo_t* cr, int32_t width, int32_t height) {
    if (width < kSmallChevronWidth) {
        DrawSmallChevronSign(cr, width, height);
        return;
    }
    const double w = width;
    const double h = height;
    const double boardHeight = std::round(h * 0.7);
    const Field field = PostedBoard(cr, w, h, boardHeight, std::max(2.0, w * 0.08), 0.3);
    FillField(cr, field, palette::SignRed(), 1.0);
    // Three white chevrons pointing right.
    const int count = 3;
    const double innerLeft = field.x;
    const double innerWidth = field.width;
    const double pitch = innerWidth / (count + 0.4);
    const double arm = pitch * 0.42;
    const double top = field.y + boardHeight * 0.14;
    const double bottom = field.y + field.height - boardHeight * 0.14;
    const double middle = (top + bottom) / 2.0;
    for (int i = 0; i < count; ++i) {
        const double x = innerLeft + pitch * (i + 0.3);
        cairo_move_to(cr, x, top);
        cairo_line_to(cr, x + arm, top);
        cairo_line_to(cr, x + arm + pitch * 0.5, middle);
        cairo_line_to(cr, x + arm, bottom);
        cairo_line_to(cr, x, bottom);
        cairo_line_to(cr, x + pitch * 0.5, middle);
        cairo_close_path(cr);
        FillWithOutline(cr, palette::White(), 0.0);
    }
}
