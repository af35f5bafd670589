#pragma once
// The race's result in the page, as the desktop keeps it
// (host/result/): noted from the game's state after every pass, and
// shown in the end notice when the game ends, each figure that beat the
// player's record marked. The records are kept in localStorage
// ("kelvarin.records") as the same text as the desktop's records.ini, so a
// later visit races against them.
#include <string>

// After each pass of the game's loop.
void NoteResultAfterPass();

// The result card's lines, one a line; the records updated and kept
// (not for a watched recording). Empty when no race was run.
std::string EndOfGameResult();
