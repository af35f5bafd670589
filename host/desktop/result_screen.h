#pragma once
// After a race the player ended: the records kept
// ($XDG_STATE_HOME/kelvarin/records.ini, host/result/records_file.h)
// and the result card shown over the race's last frame, which says what
// the next input does. Enter (or the keypad's, or a controller's Start)
// races again; Escape, a controller's Back, the window's close button or a
// minute without an answer quits. The settings are kept meanwhile, and an
// ending signal ends the program as during the game.

// Shows the card until it is answered; true to race again.
bool AskToRaceAgain();
