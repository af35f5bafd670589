#pragma once
// Drawing of the rivals of one visibility list: projected onto the road,
// sized by distance, seen from the side when near, tinted.
#include <cstdint>

struct Image;
struct RivalField;

// 0 (320 or more ahead, the smallest picture) to 12 (20 or less ahead, the
// size of the player's car), in steps of 25 units.
int32_t RivalScaleIndex(int32_t distanceAhead);
// The near picture's view: 0 when the rival is more than 105 to the right of
// the player, 2 when more than 105 to the left, else 1 (from behind).
int32_t RivalView(int32_t lateralOffset);
// The picture for a scale index and a sideways offset from the player.
const Image& RivalPicture(const RivalField& field, int32_t scaleIndex, int32_t lateralOffset);
// Draws the rivals of a list (indices ended by kRivalListEnd) in list order.
void DrawRivals(const RivalField& field, const uint8_t* list);
