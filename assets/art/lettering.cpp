/*
 * Turns text into cairo path segments using a table of hand-placed strokes. Each character is
 * looked up in the table, its grid points are scaled and slanted, and the results are appended to
 * the caller's current path; stroking that path, with round caps if dots are to show, is left to
 * the caller. Measuring and drawing advance by the same widths, gaps and kerning, so a change to
 * one must be made to the other.
 */
#include "assets/art/lettering.h"

#include <cstring>

namespace {

// One stroke: up to 16 grid points; a stroke of one point is a dot.
struct Stroke {
    // Only the first count points are drawn. A count set too low drops points silently, and one
    // set too high adds zero-filled points at the grid's top-left corner.
    int count;
    double points[16][2];
};

struct Glyph {
    char c;
    double width;
    int strokeCount;
    Stroke strokes[4];
};

// The grid is 6 units high; most glyphs are 4 units wide.
// clang-format off
const Glyph kGlyphs[] = {
    {'A', 4, 2, {{6, {{0, 6}, {0, 1}, {1, 0}, {3, 0}, {4, 1}, {4, 6}}}, {2, {{0, 3.6}, {4, 3.6}}}}},
    {'B', 4, 2, {{6, {{0, 3}, {3, 3}, {4, 2}, {4, 1}, {3, 0}, {0, 0}}}, {6, {{0, 0}, {0, 6}, {3, 6}, {4, 5}, {4, 4}, {3, 3}}}}},
    {'C', 4, 1, {{8, {{4, 1}, {3, 0}, {1, 0}, {0, 1}, {0, 5}, {1, 6}, {3, 6}, {4, 5}}}}},
    {'D', 4, 1, {{7, {{0, 0}, {3, 0}, {4, 1}, {4, 5}, {3, 6}, {0, 6}, {0, 0}}}}},
    {'E', 4, 2, {{4, {{4, 0}, {0, 0}, {0, 6}, {4, 6}}}, {2, {{0, 3}, {3, 3}}}}},
    {'F', 4, 2, {{3, {{4, 0}, {0, 0}, {0, 6}}}, {2, {{0, 3}, {3, 3}}}}},
    {'G', 4, 1, {{10, {{4, 1}, {3, 0}, {1, 0}, {0, 1}, {0, 5}, {1, 6}, {3, 6}, {4, 5}, {4, 3.4}, {2.2, 3.4}}}}},
    {'H', 4, 3, {{2, {{0, 0}, {0, 6}}}, {2, {{4, 0}, {4, 6}}}, {2, {{0, 3}, {4, 3}}}}},
    {'I', 0, 1, {{2, {{0, 0}, {0, 6}}}}},
    {'K', 4, 3, {{2, {{0, 0}, {0, 6}}}, {3, {{4, 0}, {1.4, 3}, {0, 3}}}, {2, {{1.4, 3}, {4, 6}}}}},
    {'L', 3.4, 1, {{3, {{0, 0}, {0, 6}, {3.4, 6}}}}},
    {'M', 5, 1, {{5, {{0, 6}, {0, 0}, {2.5, 3}, {5, 0}, {5, 6}}}}},
    {'N', 4, 1, {{4, {{0, 6}, {0, 0}, {4, 6}, {4, 0}}}}},
    {'O', 4, 1, {{9, {{1, 0}, {3, 0}, {4, 1}, {4, 5}, {3, 6}, {1, 6}, {0, 5}, {0, 1}, {1, 0}}}}},
    {'P', 4, 1, {{7, {{0, 6}, {0, 0}, {3, 0}, {4, 1}, {4, 2.5}, {3, 3.5}, {0, 3.5}}}}},
    {'R', 4, 2, {{7, {{0, 6}, {0, 0}, {3, 0}, {4, 1}, {4, 2.5}, {3, 3.5}, {0, 3.5}}}, {2, {{2.2, 3.5}, {4, 6}}}}},
    {'S', 4, 1, {{12, {{4, 1}, {3, 0}, {1, 0}, {0, 1}, {0, 2}, {1, 3}, {3, 3}, {4, 4}, {4, 5}, {3, 6}, {1, 6}, {0, 5}}}}},
    {'T', 4, 2, {{2, {{0, 0}, {4, 0}}}, {2, {{2, 0}, {2, 6}}}}},
    {'U', 4, 1, {{6, {{0, 0}, {0, 5}, {1, 6}, {3, 6}, {4, 5}, {4, 0}}}}},
    {'V', 4, 1, {{3, {{0, 0}, {2, 6}, {4, 0}}}}},
    {'W', 5, 1, {{5, {{0, 0}, {1.2, 6}, {2.5, 2.4}, {3.8, 6}, {5, 0}}}}},
    {'X', 4, 2, {{2, {{0, 0}, {4, 6}}}, {2, {{4, 0}, {0, 6}}}}},
    {'Y', 4, 2, {{3, {{0, 0}, {2, 3}, {4, 0}}}, {2, {{2, 3}, {2, 6}}}}},
    {'Z', 4, 1, {{4, {{0, 0}, {4, 0}, {0, 6}, {4, 6}}}}},
    {'0', 4, 1, {{9, {{1, 0}, {3, 0}, {4, 1}, {4, 5}, {3, 6}, {1, 6}, {0, 5}, {0, 1}, {1, 0}}}}},
    {'1', 2, 1, {{3, {{0, 1.2}, {1.4, 0}, {1.4, 6}}}}},
    {'2', 4, 1, {{7, {{0, 1}, {1, 0}, {3, 0}, {4, 1}, {4, 2.4}, {0, 6}, {4, 6}}}}},
    {'3', 4, 2, {{7, {{0, 1}, {1, 0}, {3, 0}, {4, 1}, {4, 2}, {3, 3}, {1.4, 3}}}, {6, {{3, 3}, {4, 4}, {4, 5}, {3, 6}, {1, 6}, {0, 5}}}}},
    {'4', 4, 1, {{4, {{3, 6}, {3, 0}, {0, 4.2}, {4, 4.2}}}}},
    {'5', 4, 1, {{8, {{4, 0}, {0, 0}, {0, 2.6}, {3, 2.6}, {4, 3.6}, {4, 5}, {3, 6}, {0, 6}}}}},
    {'6', 4, 1, {{11, {{4, 1}, {3, 0}, {1, 0}, {0, 1}, {0, 5}, {1, 6}, {3, 6}, {4, 5}, {4, 3.6}, {3, 2.7}, {0, 2.7}}}}},
    {'7', 4, 1, {{3, {{0, 0}, {4, 0}, {1.4, 6}}}}},
    {'8', 4, 1, {{16, {{1, 3}, {0, 2}, {0, 1}, {1, 0}, {3, 0}, {4, 1}, {4, 2}, {3, 3}, {1, 3}, {0, 4}, {0, 5}, {1, 6}, {3, 6}, {4, 5}, {4, 4}, {3, 3}}}}},
    {'9', 4, 1, {{11, {{0, 5}, {1, 6}, {3, 6}, {4, 5}, {4, 1}, {3, 0}, {1, 0}, {0, 1}, {0, 2.4}, {1, 3.3}, {4, 3.3}}}}},
    {'/', 3, 1, {{2, {{3, 0}, {0, 6}}}}},
    {':', 0, 2, {{1, {{0, 1.6}}}, {1, {{0, 4.6}}}}},
    {'-', 3, 1, {{2, {{0, 3}, {3, 3}}}}},
    {'!', 0, 2, {{2, {{0, 0}, {0, 4}}}, {1, {{0, 6}}}}},
    {' ', 2, 0, {}},
};
// clang-format on

const Glyph* FindGlyph(char c) {
    // The match is exact, so lower case, J and Q find nothing and give null.
    for (const Glyph& glyph : kGlyphs) {
        if (glyph.c == c) return &glyph;
    }
    return nullptr;
}

// Pairs whose shapes leave a hole between them are set closer.
double Kerning(char a, char b) {
    // The order matters: L before V is tightened, V before L is not.
    if (a == 'L' && (b == 'V' || b == 'T' || b == 'Y' || b == 'W')) return -1.4;
    return 0.0;
}

}  // namespace

double GlyphGridWidth(char c) {
    // A result of 0 does not prove that the character is absent, since I, the colon and the
    // exclamation mark have that width too.
    const Glyph* glyph = FindGlyph(c);
    return glyph == nullptr ? 0.0 : glyph->width;
}

// For "LV" at height 12 and gap 1 the unit is 2: L adds 6.8, the kerned gap (1 - 1.4) x 2 takes
// off 0.8 and V adds 8, giving 14. Slant is not counted.
double TextWidth(const char* text, double height, double gap) {
    const double unit = height / 6.0;
    double width = 0.0;
    const size_t length = std::strlen(text);
    for (size_t i = 0; i < length; ++i) {
        width += GlyphGridWidth(text[i]) * unit;
        // The gap goes between characters only, so empty text measures 0. An unknown character
        // adds no width but still gets its gap, as it does in TextPath.
        if (i + 1 < length) width += (gap + Kerning(text[i], text[i + 1])) * unit;
    }
    return width;
}

void GlyphPath(cairo_t* cr, char c, double x, double y, double width, double height, double slant) {
    const Glyph* glyph = FindGlyph(c);
    if (glyph == nullptr) return;
    // Avoids dividing by zero; the points of a zero-width glyph all lie at x = 0, so a scale of 0
    // loses nothing.
    const double sx = glyph->width > 0.0 ? width / glyph->width : 0.0;
    const double sy = height / 6.0;
    for (int s = 0; s < glyph->strokeCount; ++s) {
        const Stroke& stroke = glyph->strokes[s];
        for (int p = 0; p < stroke.count; ++p) {
            const double gy = stroke.points[p][1];
            // The foot stays in place and the shift grows with height above it. At height 12 and
            // slant 0.25 the top row moves right by 3 and the middle row by 1.5.
            const double px = x + stroke.points[p][0] * sx + (6.0 - gy) * sy * slant;
            const double py = y + gy * sy;
            if (p == 0) {
                cairo_move_to(cr, px, py);
                // A dot: a zero-length stroke that the round cap turns into a disc.
                if (stroke.count == 1) cairo_line_to(cr, px, py);
            } else {
                cairo_line_to(cr, px, py);
            }
        }
    }
}

void TextPath(cairo_t* cr, const char* text, double x, double y, double height, double gap, double slant) {
    const double unit = height / 6.0;
    for (const char* p = text; *p != '\0'; ++p) {
        const double width = GlyphGridWidth(*p) * unit;
        GlyphPath(cr, *p, x, y, width, height, slant);
        // At the last character p[1] is the terminator, which has no kerning, so reading one ahead
        // stays inside the string.
        x += width + (gap + Kerning(p[0], p[1])) * unit;
    }
}
