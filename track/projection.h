#pragma once
// The one rule that places road edges, scenery and cars on the screen: a
// distance ahead becomes a road row through the DepthTable, a sideways
// offset becomes a column through the row's scale and the bend.
#include <cstdint>

struct Track;

// A projected point: the screen column and the road row (screen row 171 + row).
struct ScreenPoint {
    int32_t column;
    int32_t row;
};

// The per-row part of the sideways mapping, worked out once per road row.
struct RowBend {
    int32_t shift;   // bufferWidth / 2 - P, P the player's sideways offset
    int16_t centre;  // h: the player's offset plus the bend of the row
    uint8_t scale;   // s: RowScaleTable[row], in 255ths
};

// f = 1 - row / 56 in single precision: the share of curveTotal by which
// the bend shifts road row 0..56 (all of it on the horizon, none nearest).
float RowBendFactor(int32_t row);
// Bend and scale of road row 0..56 for the track's curveTotal and the
// player's lateral.
RowBend BendOfRow(const Track& track, int16_t playerLateral, int32_t row);
// Screen column of the sideways offset `lateral` (low 16 bits, signed) on a
// row whose bend is already known. Inline: the road works it out for ten
// edges on each of its rows.
inline int32_t BentLateralToScreen(const RowBend& bend, int32_t lateral) {
    const int16_t offset = static_cast<int16_t>(lateral);
    const int32_t q = bend.scale * (offset - bend.centre) / 255;
    const int16_t v = static_cast<int16_t>(bend.centre + q);
    return bend.shift + v;
}
// Screen column of the sideways offset `lateral` on road row `row`.
int32_t LateralToScreen(const Track& track, int16_t playerLateral, int32_t row, int32_t lateral);
// Column and road row of a point `objectPosition - playerPosition` ahead of
// the player at sideways offset `lateral`.
ScreenPoint ProjectToScreen(const Track& track, int16_t playerLateral, uint32_t playerPosition, uint32_t objectPosition,
                            int32_t lateral);
