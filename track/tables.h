#pragma once
// The record types of the track's lookup tables, which live in GameGlobals.
#include <cstdint>

struct CurvePoint {
    uint32_t position = 0;
    int8_t step = 0;
};

struct StripeColorSet {
    uint16_t markedColors[11] = {};
    uint16_t plainColors[5] = {};
};

// One lap of the track, in track units.
constexpr uint32_t LapLength = 55000;
