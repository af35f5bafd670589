/*
 * Supplies colours as cairo channels from 0 to 1. The road and panel colours start as RGB565
 * values and are converted by searching for 8-bit levels that scale down to them again; the rest
 * are given directly as bytes. Mix and Scale derive further shades from either kind.
 */
#include "assets/art/palette.h"

#include <algorithm>

#include "track/road.h"

namespace {

// The decoder's channel scaling: 8-bit value to 5 or 6 bits.
int32_t ScaleDown(int32_t value, int32_t top) { return ((value * 100000 / 255) * top) / 100000; }

// The middle of the 8-bit values that scale to level, so the colour survives
// small rounding on the way through cairo.
double ChannelFor(int32_t level, int32_t top) {
    // Scaling never decreases as v grows, so the matches form one unbroken run. For level 16 of 31
    // the run is 132 to 139 and the result is 135 / 255. Level 0 gives 4 / 255 rather than pure
    // black. The level must lie within 0 to top, or nothing matches and the result is negative.
    int32_t first = -1;
    int32_t last = -1;
    for (int32_t v = 0; v <= 255; ++v) {
        if (ScaleDown(v, top) == level) {
            if (first < 0) first = v;
            last = v;
        }
    }
    return static_cast<double>((first + last) / 2) / 255.0;
}

}  // namespace

Rgb FromRgb565(uint16_t value) {
    // Red has 5 bits, green 6 and blue 5: 0xAD96 splits into 21, 44 and 22.
    return {ChannelFor(value >> 11, 31), ChannelFor((value >> 5) & 63, 63), ChannelFor(value & 31, 31)};
}

Rgb FromBytes(int32_t red, int32_t green, int32_t blue) { return {red / 255.0, green / 255.0, blue / 255.0}; }

// t is not clamped, so values outside 0 to 1 run past the two colours.
Rgb Mix(const Rgb& a, const Rgb& b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// Only the upper end is clamped, so factor must not be negative.
Rgb Scale(const Rgb& colour, double factor) {
    return {std::min(1.0, colour.r * factor), std::min(1.0, colour.g * factor), std::min(1.0, colour.b * factor)};
}

namespace palette {

Rgb VergeDark() { return FromRgb565(kVergeDark); }
Rgb VergeLight() { return FromRgb565(kVergeLight); }
Rgb AsphaltDark() { return FromRgb565(kAsphaltDark); }
Rgb AsphaltLight() { return FromRgb565(kAsphaltLight); }
Rgb Kerb() { return FromRgb565(kKerb); }
Rgb PanelGrey() { return FromRgb565(kPanelGrey565); }

Rgb Outline() { return FromBytes(24, 22, 32); }
Rgb SkyHigh() { return FromBytes(40, 110, 220); }
Rgb SkyLow() { return FromBytes(160, 210, 250); }
Rgb Cloud() { return FromBytes(255, 255, 255); }
Rgb CloudShade() { return FromBytes(196, 214, 238); }
Rgb LeafDark() { return FromBytes(18, 78, 30); }
Rgb LeafMid() { return FromBytes(40, 120, 44); }
Rgb LeafLight() { return FromBytes(96, 172, 64); }
Rgb Bark() { return FromBytes(110, 70, 40); }
Rgb Steel() { return FromBytes(170, 176, 186); }
Rgb SteelDark() { return FromBytes(96, 100, 112); }
Rgb SignRed() { return FromBytes(214, 30, 36); }
Rgb SignYellow() { return FromBytes(255, 208, 24); }
Rgb White() { return FromBytes(250, 250, 250); }
Rgb PlayerRed() { return FromBytes(220, 24, 28); }
Rgb RivalWhite() { return FromBytes(246, 246, 246); }
Rgb Tyre() { return FromBytes(30, 30, 34); }
Rgb Glass() { return FromBytes(44, 64, 96); }
Rgb TailLamp() { return FromBytes(255, 40, 30); }
Rgb Chrome() { return FromBytes(210, 214, 222); }

}  // namespace palette
