#pragma once
// The rivals' per-frame step: each moves at its own speed and follows its
// mode, then the visible ones are sorted into the two lists, farthest first.
#include <cstdint>

struct RivalField;

// Modes: 0 keeps its line, 1 follows the player while ahead of it, 2 and 3
// weave left and right between -200 and 200. Any other mode keeps its line.
constexpr uint8_t kRivalKeepsLine = 0;
constexpr uint8_t kRivalFollows = 1;
constexpr uint8_t kRivalWeavesLeft = 2;
constexpr uint8_t kRivalWeavesRight = 3;

// One frame for all 32 rivals, against the player's position and lateral as
// they stand after this frame's driving step.
void UpdateRivals(RivalField& field);
// qsort comparison of two list entries (rival indices): position of b minus
// position of a, read through globals.rivalField, so the farthest comes first;
// at equal positions the lower index comes first.
int CompareRivalDepth(const void* a, const void* b);
