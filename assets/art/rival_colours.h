#pragma once
// The colours every rival picture is made of, as RGB565. The game colours a
// rival by ANDing its tint into every pixel. The body's three levels nest,
// each level's bits a subset of every brighter level's, so a tint never
// turns one below a darker one; and they are spaced so that under every tint
// of the starting layout they stay three clear steps: the sun on the edges,
// the paint, the shade. The dark parts (glass, tyres, the light bar and the
// shadow) are black in every channel, darker than the shade under every
// tint, so no tint can reach them.
#include <cstdint>

constexpr uint16_t Rgb565(uint16_t red, uint16_t green, uint16_t blue) {
    return static_cast<uint16_t>(red << 11 | green << 5 | blue);
}

namespace rival_colours {

inline constexpr uint16_t kHighlight = Rgb565(31, 63, 31);  // the sun on edges, the plate
inline constexpr uint16_t kPaint = Rgb565(28, 58, 27);
inline constexpr uint16_t kShade = Rgb565(12, 24, 10);  // the flank, the lower body
inline constexpr uint16_t kDark = Rgb565(2, 4, 2);      // tyres, underbody
inline constexpr uint16_t kGlass = Rgb565(0, 4, 4);     // darker than the tyres under every tint
inline constexpr uint16_t kOutline = Rgb565(1, 2, 1);   // the outline, the light bar, the shadow

// The tail lamps: a red lamp and its hot pale core. Their red is full,
// their green holds the bits that the tints keep, and their blue is low, so
// under every tint they stay warm lights in the black bar: the lamp above
// the shade and below the paint, the core above the paint.
inline constexpr uint16_t kLamp = Rgb565(31, 28, 4);
inline constexpr uint16_t kLampCore = Rgb565(31, 63, 16);

inline constexpr uint16_t kBody[] = {kHighlight, kPaint, kShade};
inline constexpr uint16_t kAll[] = {kHighlight, kPaint, kShade, kDark, kGlass, kOutline, kLamp, kLampCore};
inline constexpr uint16_t kLamps[] = {kLamp, kLampCore};

}  // namespace rival_colours
