#pragma once
// The rows of a race frame, top to bottom: the HUD panel (0 to 61), the
// panorama (62 to 171, the last being the horizon row), the road (172 to 226)
// and the bottom strip (227 to 239). Road row r (0 to 56) is screen row
// kHorizonRow + r: objects level with the player stand on road row 56, the
// bottom strip's first row.
#include <cstdint>

#include "core/lookup_tables.h"

inline constexpr int32_t kPanoramaTop = 62;
inline constexpr int32_t kHorizonRow = 171;
// The first screen row below the road.
inline constexpr int32_t kRoadEnd = kHorizonRow + kNearestRoadRow;
