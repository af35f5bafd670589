#pragma once
// After a race the player ended: the records kept
// ($XDG_STATE_HOME/kelvarin/records.ini, host/result/records_file.h)
// and the result card shown over the race's last frame, which says what
// the next input does. Enter (or the keypad's, or a controller's Start)
// races again; Escape, a controller's Back, the window's close button or a
// minute without an answer quits. The settings are kept meanwhile, and an
// ending signal ends the program as during the game.
//
// For the card the host follows the race: its result noted once a pass,
// after the race frame of the pass before (host/result/race_result.h), and
// whether the race ended by the player's answer to the question before it
// ends, the only end that shows the card (not Escape on the title, nor the
// window's close button, nor a lost display).

#include "host/result/race_records.h"
#include "host/result/race_result.h"

// A new run of the program: nothing noted, the race not ended.
void StartFollowingRace();

// Notes the game's state (from the host's input poll, once a pass).
void FollowRace();

// The game is given the tap that ends its race.
void NoteRaceEndedByPlayer();

bool RaceEndedByPlayer();

// The player's records, read from the records file the first time they are
// asked for (none when it cannot be read) and as kept after each race: the
// title shows them.
const RaceRecords& PlayerRecords();

// Shows the card until it is answered; true to race again.
bool AskToRaceAgain();
