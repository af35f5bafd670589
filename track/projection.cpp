// Track space to screen: depth by table, sideways by the row's scale, bent
// by curveTotal and shifted against the player's own offset.
#include "track/projection.h"

#include "core/game_globals.h"
#include "track/track.h"

// At curveTotal 20, row 0 is moved by the whole 20 and row 28 by about 10, so the road leans
// further over the farther away it is.
float RowBendFactor(int32_t row) {
    const float along = static_cast<float>(row) * kRowStep;
    return 1.0f - along;
}

RowBend BendOfRow(const Track& track, int16_t playerLateral, int32_t row) {
    const float bent = RowBendFactor(row) * static_cast<float>(track.curveTotal);
    // The cast drops the fraction toward zero, so left and right bends of equal size shift a row
    // by equal amounts: 7.5 becomes 7 and -7.5 becomes -7.
    const int32_t k = static_cast<int32_t>(bent);
    RowBend bend;
    // The player's offset is taken off here and added to centre below. At scale 0 the two cancel
    // and leave only the bend; at scale 255 the column is half the width plus the lateral minus
    // the player's offset.
    bend.shift = globals.bufferWidth / 2 - playerLateral;
    bend.centre = static_cast<int16_t>(playerLateral + k);
    bend.scale = globals.RowScaleTable[row];
    return bend;
}

int32_t LateralToScreen(const Track& track, int16_t playerLateral, int32_t row, int32_t lateral) {
    return BentLateralToScreen(BendOfRow(track, playerLateral, row), lateral);
}

ScreenPoint ProjectToScreen(const Track& track, int16_t playerLateral, uint32_t playerPosition, uint32_t objectPosition,
                            int32_t lateral) {
    // The unsigned difference read as signed turns an object 10 units behind into -10, which the
    // clamp below puts on the nearest row instead of outside the table.
    const int32_t d = static_cast<int32_t>(objectPosition - playerPosition);
    int32_t index = d;
    if (index < 0) index = 0;
    if (index > kDeepestDistance) index = kDeepestDistance;
    ScreenPoint point;
    // Depth counts rows up from the nearest one: 25 units ahead reads 12, so the point lies 12
    // rows above it.
    point.row = kNearestRoadRow - globals.DepthTable[index];
    point.column = LateralToScreen(track, playerLateral, point.row, lateral);
    return point;
}
