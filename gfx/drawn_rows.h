#pragma once
// Which BackBuffer rows drawing has reached, watched two ways, in a record
// the graphics layer keeps for itself. Drawing gets its rows of the
// BackBuffer from RowsToDraw, which notes them, so a primitive cannot write
// rows without their being noted.
// - How far up drawing has reached since the HUD last finished, so that a
//   picture laid down the same way on every frame (the HUD panel) can be
//   left where it is while nothing has drawn over its rows.
// - Which bands of rows were drawn since the last frame was presented, so
//   that presenting only carries the bands that may have changed to a
//   display that still shows the rest.
#include <cstdint>

#include "core/game_globals.h"

struct DrawnRows {
    // The topmost BackBuffer row drawn since the HUD finished drawing; row 0
    // while the BackBuffer's contents are unknown.
    int32_t topRowDrawn = 0;
    // One bit for each band of rows drawn since the last frame was
    // presented; all of them while what the display shows is unknown.
    uint64_t bandsToPresent = ~uint64_t{0};
};

// The record itself (drawn_rows.cpp); read it here, change it only through
// the functions below.
extern DrawnRows drawnRows;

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

// Rows top .. bottom - 1, which lie in the BackBuffer, have been drawn.
inline void NoteRowsDrawn(int32_t top, int32_t bottom) {
    if (top >= bottom) return;
    if (top < drawnRows.topRowDrawn) drawnRows.topRowDrawn = top;
    const uint64_t fromFirst = ~uint64_t{0} << RowBand(top);
    const uint64_t toLast = ~uint64_t{0} >> (kLastRowBand - RowBand(bottom - 1));
    drawnRows.bandsToPresent |= fromFirst & toLast;
}

// Rows top .. bottom - 1 of the BackBuffer (which lie in it), about to be
// drawn: notes them and answers where row top starts. Every primitive that
// writes the BackBuffer takes its rows from here.
inline uint16_t* RowsToDraw(int32_t top, int32_t bottom) {
    NoteRowsDrawn(top, bottom);
    return globals.backBuffer + static_cast<intptr_t>(top) * globals.bufferWidth;
}

// From now on, no row drawn yet since the HUD.
inline void StartWatchingRows() { drawnRows.topRowDrawn = globals.bufferHeight; }

// The bands drawn since the last frame was presented; from now on none.
inline uint64_t TakeBandsToPresent() {
    const uint64_t bands = drawnRows.bandsToPresent;
    drawnRows.bandsToPresent = 0;
    return bands;
}

// The BackBuffer's contents are unknown (new memory, or a program start):
// nothing in it counts as left in place, and all of it is to be presented.
inline void ForgetRowsDrawn() { drawnRows = DrawnRows{}; }
