#pragma once
// The pause and the question before a race ends, the page's, by the rules
// both windowed hosts share (host/common/end_prompt.h), Escape never ending
// the game here: in the browser it is the key that leaves full screen.
// While the game is held no passes run (timing.h), the game's time stands
// still and the sound stops where it is, so the game never sees it. Only a
// race is held (the game opens its sound output when the race starts). The
// overlay shows "PAUSED" or the question over the picture (overlay.h).
#include "host/common/end_prompt.h"

// Whether the game is held still.
bool GamePaused();

// The player's or the page's input by the shared rules: the game is held
// or let go as they say, and the action is returned for the caller to
// carry out (a Tap comes with every hold already ended).
PromptAction TakeInput(PromptInput input);

// Ends any pause or question at once (watching, Escape stops the replay
// even while it is paused).
void EndPause();
