#pragma once
// How far up the BackBuffer drawing has reached since the watch was last
// started (GameGlobals::topRowDrawn). Every primitive that writes BackBuffer
// rows notes the first of them, so that a picture laid down the same way on
// every frame (the HUD panel) can be left where it is while nothing has
// drawn over its rows. Code that writes the BackBuffer by other means must
// note it in the same way.
#include <cstdint>

#include "core/game_globals.h"

inline void NoteRowsDrawnFrom(int32_t top) {
    if (top < globals.topRowDrawn) globals.topRowDrawn = top;
}

// From now on, no row drawn yet.
inline void StartWatchingRows() {
    globals.topRowDrawn = globals.bufferHeight;
}
