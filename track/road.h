#pragma once
// The road: horizontal runs of flat colour on screen rows 172 to 226, cut at
// fixed sideways boundaries, in stretches of 40 track units that alternate
// between the marked and the plain look.
#include <cstdint>

struct PlayerView;
struct Track;

// The road's five colours (RGB565): the marked stretches have the dark verge
// and asphalt, the plain ones the light; kerbs and lane markings are the
// same in both.
inline constexpr uint16_t kVergeDark = 0x19E0;
inline constexpr uint16_t kVergeLight = 0x2A82;
inline constexpr uint16_t kAsphaltDark = 0x528A;
inline constexpr uint16_t kAsphaltLight = 0x630C;
inline constexpr uint16_t kKerb = 0xC638;

// The outer edges of the kerbs, in track units either side of the centre:
// beyond them the car is off the road.
inline constexpr int16_t kRoadEdge = 226;

// Sideways boundaries of the road bands, in track units from the centre.
struct StripeEdgeSet {
    int16_t markedEdges[10];
    int16_t plainEdges[4];
};

inline constexpr StripeEdgeSet StripeEdges = {
    {-kRoadEdge, -216, -114, -106, -4, 4, 106, 114, 216, kRoadEdge},
    {-kRoadEdge, -216, 216, kRoadEdge},
};

// Paints screen rows 172 to 226 for the player's position and the bend.
void DrawRoad(const Track& track, const PlayerView& player);
// Paints screen rows top .. bottom - 1 with the marked or the plain set;
// nothing when top >= bottom.
void DrawRoadBand(const Track& track, const PlayerView& player, int32_t bottom, int32_t top, bool marked);
