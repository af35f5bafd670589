#pragma once
// Where the game writes its numbers into the HUD panel: the panel picture
// leaves each of these rectangles plain panel grey, 14 rows high like the
// digit strip, so the opaque digits sit on the panel seamlessly.
#include <cstdint>

#include "track/hud.h"
#include "track/track.h"

struct HudGap {
    int32_t x;
    int32_t y;
    int32_t width;
    int32_t height;
};

// The widest digit ("4") is 11 columns: two digits take at most 22, three 33.
// The colon sits in the six columns between the two-digit minutes and the
// seconds; from 100 minutes on the game's third minute digit covers it.
inline constexpr HudGap kMinutesGap = {kMinutesPlace.x, kMinutesPlace.y, 22, kDigitHeight};
inline constexpr HudGap kSecondsGap = {kSecondsPlace.x, kSecondsPlace.y, 22, kDigitHeight};
inline constexpr HudGap kPositionGap = {kPositionPlace.x, kPositionPlace.y, 22, kDigitHeight};
inline constexpr HudGap kFieldSizeGap = {kFieldSizePlace.x, kFieldSizePlace.y, 20, kDigitHeight};  // the fixed "33"
inline constexpr HudGap kSpeedGap = {kSpeedPlace.x, kSpeedPlace.y, 33, kDigitHeight};

inline constexpr HudGap kHudGaps[] = {kMinutesGap, kSecondsGap, kPositionGap, kFieldSizeGap, kSpeedGap};
