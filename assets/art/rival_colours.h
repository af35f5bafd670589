#pragma once
// The colours every rival picture is made of, as RGB565. The game colours a
// rival by ANDing its tint into every pixel, so the shading is built from
// channel levels that nest: red and blue run 31, 30, 26, 18, 2 and green 63,
// 62, 54, 38, 6, 4, each level's bits a subset of every brighter level's. A
// tint can then merge two levels but never turn one below a level that was
// darker, and the car keeps its light, its shade and its dark parts.
#include <cstdint>

constexpr uint16_t Rgb565(uint16_t red, uint16_t green, uint16_t blue) {
    return static_cast<uint16_t>(red << 11 | green << 5 | blue);
}

namespace rival_colours {

inline constexpr uint16_t kHighlight = Rgb565(31, 63, 31);  // the sun on edges, the plate
inline constexpr uint16_t kPaintLight = Rgb565(30, 62, 30);
inline constexpr uint16_t kPaintCool = Rgb565(26, 54, 30);  // lit paint turned to the sky
inline constexpr uint16_t kPaintMid = Rgb565(26, 54, 26);
inline constexpr uint16_t kShadeCool = Rgb565(18, 38, 26);  // the flank, the glass's top
inline constexpr uint16_t kShade = Rgb565(18, 38, 18);
inline constexpr uint16_t kGlass = Rgb565(2, 6, 18);
inline constexpr uint16_t kDark = Rgb565(2, 6, 2);     // tyres, underbody, light bar
inline constexpr uint16_t kOutline = Rgb565(2, 4, 2);  // the outline, never pure black

// The tail lamps: a warm red and its hot core. Both keep all three channels
// high enough that every tint leaves them bright against the dark light bar;
// they are the only pixels of these colours.
inline constexpr uint16_t kLamp = Rgb565(31, 32, 16);
inline constexpr uint16_t kLampCore = Rgb565(31, 53, 23);

inline constexpr uint16_t kAll[] = {kHighlight, kPaintLight, kPaintCool, kPaintMid, kShadeCool, kShade,
                                    kGlass,     kDark,       kOutline,   kLamp,     kLampCore};
inline constexpr uint16_t kLamps[] = {kLamp, kLampCore};

}  // namespace rival_colours
