#pragma once
// The pause and the question before a race ends, the desktop host's, by the
// rules both windowed hosts share (host/common/end_prompt.h). While the game is
// held no passes run (the host holds it inside its input poll,
// input/input.cpp), the game's time stands still and the music stops where
// it is, so the game never sees it. Only a race is held (the game opens its
// sound output when the race starts); the title has nothing to hold still.
// The window shows "PAUSED" or the question over the frame
// (video/overlay.h); whoever gives an input redraws it.
#include "host/common/end_prompt.h"

// Whether the game is held still, and whether it is held to ask.
bool GamePaused();
bool AskingToEnd();

// The player's or the window's input by the shared rules: the game is held
// or let go as they say, and the action is returned for the caller to
// carry out (Tap and Quit come with every hold already ended).
PromptAction TakeInput(PromptInput input);

// Ends every hold at once: the window's close button quits without asking.
void EndPause();
