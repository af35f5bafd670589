#pragma once
// The roadside scenery of the lap, laid out from a fixed placement table.
#include <cstdint>

#include "track/track.h"

// Appends (end - start) / step items of one kind and side, at start,
// start + step, ..., to the scenery of the track and adds their number to
// globals.sceneryCount.
void PlaceScenery(Track& track, uint8_t kind, int8_t side, int32_t start, int32_t end, int32_t step);
