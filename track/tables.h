#pragma once
// The building of the track's lookup tables, which live in GameGlobals.
#include <cstdint>

#include "core/lookup_tables.h"

// One lap of the track, in track units.
constexpr uint32_t LapLength = 55000;

// Fills DepthTable[first] .. DepthTable[last] with a ramp from lowRow that
// never exceeds highRow; nothing when last < first.
void BuildDepthSegment(int32_t first, int32_t last, int32_t lowRow, int32_t highRow);
// Appends {position, step} to the CurveList.
void AddCurvePoint(uint32_t position, int8_t step);

// The four tables the Track's construction builds, each in GameGlobals.
void BuildDepthTable();
void BuildRowScaleTable();
void FillStripeColors();
void BuildCurveList();
