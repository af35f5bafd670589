#pragma once
// The game's own lettering: capitals, digits and a few signs drawn as
// strokes on a grid 6 units high with chamfered corners, the squared-off
// look of a racing game. Used for the logo, the HUD labels and digits, the
// billboard and the title's invitation.
#include <cairo.h>

// Grid width of one character (its strokes lie from 0 to this); 0 for a
// character the lettering does not have.
double GlyphGridWidth(char c);

// Width in user units of text set `height` high with `gap` grid units
// between characters (not counting the stroke width).
double TextWidth(const char* text, double height, double gap);

// Adds the strokes of one character to the current path, its grid scaled so
// that the glyph is `width` wide and `height` high with its top-left corner
// at (x, y). `slant` leans the top to the right by slant x height.
void GlyphPath(cairo_t* cr, char c, double x, double y, double width, double height, double slant);

// Adds the strokes of a text with its top-left corner at (x, y); characters
// keep their grid proportions.
void TextPath(cairo_t* cr, const char* text, double x, double y, double height, double gap, double slant);
