#pragma once
// The roadside objects near the player: the two visibility lists and their
// drawing.
#include <cstdint>

struct PlayerView;
struct Track;

// Rebuilds aheadList and passingList (farthest first) and moves firstScenery
// past the items left behind.
void UpdateSceneryVisibility(Track& track, const PlayerView& player);
// Draws the items of one list (ended by kSceneryListEnd) in list order.
void DrawSceneryList(const Track& track, const PlayerView& player, const uint16_t* list);
// qsort comparison of two list entries: position of b minus position of a,
// read through globals.trackObject; at equal positions the lower index first.
int CompareSceneryDepth(const void* a, const void* b);
