#pragma once
// The road: horizontal runs of flat colour on screen rows 172 to 226, cut at
// fixed sideways boundaries, in stretches of 40 track units that alternate
// between the marked and the plain look.
#include <cstdint>

struct Track;

// Sideways boundaries of the road bands, in track units from the centre.
struct StripeEdgeSet {
    int16_t markedEdges[10];
    int16_t plainEdges[4];
};

inline constexpr StripeEdgeSet StripeEdges = {
    {-226, -216, -114, -106, -4, 4, 106, 114, 216, 226},
    {-226, -216, 216, 226},
};

// Paints screen rows 172 to 226 for the player's position and the bend.
void DrawRoad(Track& track);
// Paints screen rows top .. bottom - 1 with the marked or the plain set;
// nothing when top >= bottom.
void DrawRoadBand(Track& track, int32_t bottom, int32_t top, bool marked);
