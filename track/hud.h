#pragma once
// The fixed frame of a race picture: the HUD panel with its numbers, the
// scrolling panorama, and the bottom strip with the small keyed picture.
#include <cstdint>

struct PlayerView;
struct Track;

// Where DrawHud writes its numbers: the top-left corner of the first digit.
struct DigitsPlace {
    int32_t x;
    int32_t y;
};

inline constexpr DigitsPlace kMinutesPlace = {56, 9};
inline constexpr DigitsPlace kSecondsPlace = {84, 9};
inline constexpr DigitsPlace kPositionPlace = {210, 34};
inline constexpr DigitsPlace kFieldSizePlace = {238, 34};
inline constexpr DigitsPlace kSpeedPlace = {173, 8};

// Panel (rows 0 to 61), clock, position and speed, then the panorama (rows
// 62 to 171). The panel is copied whole when anything may have drawn over
// its rows since the last DrawHud (gfx/drawn_rows.h); otherwise only the
// numbers whose text changed are painted out with it and written again.
// The pixels are the same.
void DrawHud(const Track& track, const PlayerView& player);
// Draws a zero-terminated text of the digits 0 to 9 with the digit strip,
// the first digit's top-left corner at (x, y); returns the column after the
// last digit.
int32_t DrawDigits(const Track& track, const char* text, int32_t x, int32_t y);
// Nothing is known of what the HUD left in a BackBuffer, as at a program
// start.
void ForgetShownHud();
// The small keyed picture, then the bottom strip (rows 221 to 239).
void DrawDashboard(const Track& track);
