#pragma once
// The record types and sizes of the track's lookup tables, which live in
// GameGlobals and are filled by the Track's construction (track/tables.cpp).
#include <cstdint>

// Road rows 0 (the horizon) to 56 (the player's own row).
inline constexpr int32_t kNearestRoadRow = 56;
// The single-precision value nearest to 1/56: one road row's share of the
// way from the player's row to the horizon.
inline constexpr float kRowStep = 1.0f / 56.0f;
// Distances ahead of the player, 0 to 300 track units in DepthTable's steps.
inline constexpr int32_t kDeepestDistance = 300;
// Room for the bends of one lap.
inline constexpr uint32_t kCurveListCapacity = 200;

struct CurvePoint {
    uint32_t position = 0;
    int8_t step = 0;
};

struct StripeColorSet {
    uint16_t markedColors[11] = {};
    uint16_t plainColors[5] = {};
};
