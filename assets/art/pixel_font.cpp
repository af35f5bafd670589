/*
 * Sets short texts from a built-in bitmap table. SetPixels only adds one unit square per lit pixel
 * to the current path; PixelText then picks the colour and fills, once for the shadow and once for
 * the text.
 */
#include "assets/art/pixel_font.h"

#include "assets/art/canvas.h"

namespace {

// Each glyph is five rows of three bits, the leftmost column the highest bit.
struct PixelGlyph {
    char c;
    uint8_t rows[kPixelGlyphHeight];
};

constexpr PixelGlyph kPixelGlyphs[] = {
    {'A', {2, 5, 7, 5, 5}}, {'B', {6, 5, 6, 5, 6}}, {'C', {3, 4, 4, 4, 3}}, {'D', {6, 5, 5, 5, 6}},
    {'E', {7, 4, 6, 4, 7}}, {'F', {7, 4, 6, 4, 4}}, {'G', {3, 4, 5, 5, 3}}, {'H', {5, 5, 7, 5, 5}},
    {'I', {7, 2, 2, 2, 7}}, {'J', {1, 1, 1, 5, 2}}, {'K', {5, 5, 6, 5, 5}}, {'L', {4, 4, 4, 4, 7}},
    {'M', {5, 7, 7, 5, 5}}, {'N', {6, 5, 5, 5, 5}}, {'O', {2, 5, 5, 5, 2}}, {'P', {6, 5, 6, 4, 4}},
    {'Q', {2, 5, 5, 6, 3}}, {'R', {6, 5, 6, 5, 5}}, {'S', {3, 4, 2, 1, 6}}, {'T', {7, 2, 2, 2, 2}},
    {'U', {5, 5, 5, 5, 7}}, {'V', {5, 5, 5, 5, 2}}, {'W', {5, 5, 5, 7, 5}}, {'X', {5, 5, 2, 5, 5}},
    {'Y', {5, 5, 2, 2, 2}}, {'Z', {7, 1, 2, 4, 7}}, {'-', {0, 0, 7, 0, 0}}, {'/', {1, 1, 2, 4, 4}},
    {',', {0, 0, 0, 2, 4}}, {' ', {0, 0, 0, 0, 0}},
};

constexpr int32_t kAdvance = 4;  // three columns and one of space

const PixelGlyph* GlyphFor(char c) {
    for (const PixelGlyph& glyph : kPixelGlyphs) {
        if (glyph.c == c) return &glyph;
    }
    return nullptr;
}

void SetPixels(cairo_t* cr, const char* text, int32_t x, int32_t y) {
    for (const char* c = text; *c != '\0'; ++c, x += kAdvance) {
        const PixelGlyph* glyph = GlyphFor(*c);
        // The loop still advances x, so a character without a glyph, such as a lowercase letter,
        // leaves a blank cell.
        if (glyph == nullptr) continue;
        for (int32_t row = 0; row < kPixelGlyphHeight; ++row) {
            for (int32_t column = 0; column < 3; ++column) {
                // Column 0 tests bit 2: a row of 6, binary 110, lights the left and middle
                // columns.
                if ((glyph->rows[row] >> (2 - column)) & 1) cairo_rectangle(cr, x + column, y + row, 1, 1);
            }
        }
    }
}

}  // namespace

int32_t PixelTextWidth(const char* text) {
    int32_t count = 0;
    for (const char* c = text; *c != '\0'; ++c) ++count;
    // The last glyph has no space after it: three characters take 11 pixels. Empty text gives 0,
    // not -1.
    return count == 0 ? 0 : count * kAdvance - 1;
}

void PixelText(cairo_t* cr, const char* text, int32_t x, int32_t y, const Rgb& colour, bool shadow) {
    // Saving does not set aside the current path, so one left open by the caller would be filled
    // too.
    cairo_save(cr);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    if (shadow) {
        // The shadow goes first so the text covers it; it reaches one pixel beyond PixelTextWidth.
        SetPixels(cr, text, x + 1, y + 1);
        SetColour(cr, palette::Outline());
        cairo_fill(cr);
    }
    SetPixels(cr, text, x, y);
    SetColour(cr, colour);
    cairo_fill(cr);
    cairo_restore(cr);
}
