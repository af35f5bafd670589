#pragma once
// Where the game writes its numbers into the HUD panel: the panel picture
// leaves each of these rectangles plain panel grey, 14 rows high like the
// digit strip, so the opaque digits sit on the panel seamlessly.
#include <cstdint>

struct HudGap {
    int32_t x;
    int32_t y;
    int32_t width;
    int32_t height;
};

inline constexpr int32_t kDigitHeight = 14;
// The widest digit ("4") is 11 columns: two digits take at most 22, three 33.
// The colon sits in the six columns between the two-digit minutes and the
// seconds; from 100 minutes on the game's third minute digit covers it.
inline constexpr HudGap kMinutesGap = {56, 9, 22, kDigitHeight};
inline constexpr HudGap kSecondsGap = {84, 9, 22, kDigitHeight};
inline constexpr HudGap kPositionGap = {210, 34, 22, kDigitHeight};
inline constexpr HudGap kFieldSizeGap = {238, 34, 20, kDigitHeight};  // the fixed "33"
inline constexpr HudGap kSpeedGap = {173, 8, 33, kDigitHeight};

inline constexpr HudGap kHudGaps[] = {kMinutesGap, kSecondsGap, kPositionGap, kFieldSizeGap, kSpeedGap};

// The digit strip: digit d occupies columns kDigitEdges[d] to kDigitEdges[d + 1].
inline constexpr int32_t kDigitEdges[11] = {0, 10, 18, 27, 37, 48, 58, 68, 78, 88, 98};
