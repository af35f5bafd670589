#pragma once
// The colours of the game's pictures, in one place so that every picture
// shares them: the road's own colours (so verges and kerbs in the pictures
// match the road the game paints), the sky, the panel grey of the HUD, the
// outline, and the body colours of the cars.
#include <cstdint>

// A colour with channels from 0 to 1, as cairo takes them.
struct Rgb {
    double r;
    double g;
    double b;
};

// The 8-bit channel values that the game's decoder turns back into exactly
// this RGB565 value, so a picture can match a colour the game paints itself.
Rgb FromRgb565(uint16_t value);
Rgb FromBytes(int32_t red, int32_t green, int32_t blue);
// t = 0 gives a, t = 1 gives b.
Rgb Mix(const Rgb& a, const Rgb& b, double t);
// Multiplies every channel by factor (below 1 darker), clamped to 1.
Rgb Scale(const Rgb& colour, double factor);

namespace palette {

// The flat grey of the HUD panel and of the digit strip's background.
inline constexpr uint16_t kPanelGrey565 = 0xAD96;

// The road as the game paints it (the colours of track/road.h).
Rgb VergeDark();
Rgb VergeLight();
Rgb AsphaltDark();
Rgb AsphaltLight();
Rgb Kerb();
Rgb PanelGrey();

// The dark outline around every object.
Rgb Outline();
// Sky from the top of the panorama down to the horizon haze.
Rgb SkyHigh();
Rgb SkyLow();
Rgb Cloud();
Rgb CloudShade();
// Foliage and wood.
Rgb LeafDark();
Rgb LeafMid();
Rgb LeafLight();
Rgb Bark();
// Metal posts and frames.
Rgb Steel();
Rgb SteelDark();
// Signs.
Rgb SignRed();
Rgb SignYellow();
Rgb White();
// Cars: the player's red, the rivals' near-white (tinted by the game),
// tyres, glass, lamps.
Rgb PlayerRed();
Rgb RivalWhite();
Rgb Tyre();
Rgb Glass();
Rgb TailLamp();
Rgb Chrome();

}  // namespace palette
