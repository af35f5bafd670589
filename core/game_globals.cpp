/*
 * Holds the shared record; resetting it overwrites the pointers without freeing them.
 */
#include "core/game_globals.h"

GameGlobals globals;

void ResetGameGlobals() { globals = GameGlobals{}; }
