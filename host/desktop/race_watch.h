#pragma once
// The race as the desktop host follows it, for the result card
// (result/result_screen.h): the result noted once a pass, after the race
// frame of the pass before (host/result/race_result.h), and whether the
// race ended by the player's answer to the question before it ends, the
// only end that shows the card (not Escape on the title, nor the window's
// close button, nor a lost display).
#include "host/result/race_result.h"

// A new run of the program: nothing noted, the race not ended.
void StartWatchingRace();

// Notes the game's state (from the host's input poll, once a pass).
void WatchRace();

// The game is given the tap that ends its race.
void NoteRaceEndedByPlayer();

bool RaceEndedByPlayer();
const RaceResult& WatchedRace();
