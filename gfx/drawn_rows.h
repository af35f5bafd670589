#pragma once
// Which BackBuffer rows drawing has reached, watched two ways. Every
// primitive that writes BackBuffer rows notes them (NoteRowsDrawn); code
// that writes the BackBuffer by other means must note its rows in the same
// way.
// - How far up drawing has reached since the HUD last finished
//   (GameGlobals::topRowDrawn), so that a picture laid down the same way on
//   every frame (the HUD panel) can be left where it is while nothing has
//   drawn over its rows.
// - Which bands of rows were drawn since the last frame was presented
//   (GameGlobals::rowBandsToPresent), so that presenting only carries the
//   bands that may have changed to a display that still shows the rest.
#include <cstdint>

#include "core/game_globals.h"

// A band is 8 rows, the height of the turn's smallest vector block; rows
// past the 64th band's first row all belong to that band.
inline constexpr int32_t kRowBandHeight = 8;
inline constexpr int32_t kLastRowBand = 63;

inline int32_t RowBand(int32_t row) {
    const int32_t band = row / kRowBandHeight;
    return band < kLastRowBand ? band : kLastRowBand;
}

// The row after bands 0 .. endBand - 1, held to the BackBuffer's height.
inline int32_t RowAfterBands(int32_t endBand) {
    const int32_t row = endBand > kLastRowBand ? globals.bufferHeight : endBand * kRowBandHeight;
    return row < globals.bufferHeight ? row : globals.bufferHeight;
}

// Rows top .. bottom - 1, which lie in the BackBuffer.
inline void NoteRowsDrawn(int32_t top, int32_t bottom) {
    if (top >= bottom) return;
    if (top < globals.topRowDrawn) globals.topRowDrawn = top;
    const uint64_t fromFirst = ~uint64_t{0} << RowBand(top);
    const uint64_t toLast = ~uint64_t{0} >> (kLastRowBand - RowBand(bottom - 1));
    globals.rowBandsToPresent |= fromFirst & toLast;
}

// From now on, no row drawn yet since the HUD.
inline void StartWatchingRows() {
    globals.topRowDrawn = globals.bufferHeight;
}

// The BackBuffer's contents are unknown (new memory): nothing in it counts
// as left in place, and all of it is to be presented.
inline void ForgetRowsDrawn() {
    globals.topRowDrawn = 0;
    globals.rowBandsToPresent = ~uint64_t{0};
}
