#pragma once
// The letters the host's overlay writes ("PAUSED", "VOLUME 70%", the
// question before a race ends): capitals, digits and a few signs, 5 x 7
// pixels each. Plain data, no SDL.
#include <cstdint>

constexpr int32_t kGlyphWidth = 5;
constexpr int32_t kGlyphHeight = 7;
constexpr int32_t kGlyphAdvance = kGlyphWidth + 1;

// The glyph's rows, top first, bit 4 the leftmost pixel; a blank glyph for
// a character the font does not have.
const uint8_t* GlyphRows(char c);

// Width in pixels of a text in this font (no space after the last glyph).
int32_t TextWidth(const char* text);
