// Built as the platform stand-ins are (with their library's include roots),
// this file must not compile: the stand-ins sit below the game and see
// nothing of it. The layering test builds it and expects that failure.
#include "core/game_globals.h"
