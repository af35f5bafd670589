#pragma once
// The pause and the question before a race ends on a host with a window, by
// the rules both share (end_prompt.h). While the game is held no passes run,
// its time stands still and its sound stops where it is, so the game never
// sees the pause. Only a race is held (the game opens its sound output when
// the race starts); the title has nothing to hold still. The host shows
// "PAUSED" or the question over the picture as the state says.
#include "host/common/end_prompt.h"

// How the host holds its game still, given once at start-up.
struct GamePauseHost {
    // Escape on the title ends the program (the desktop's); otherwise it
    // does nothing there (the browser's, where Escape leaves full screen).
    bool escapeQuitsTitle;
    bool (*racing)();             // a race is on: the sound output is open
    void (*holdTime)(bool hold);  // the game's time and its passes stop, or go on
    void (*holdSound)(bool hold);
};

void StartGamePause(const GamePauseHost& host);

// Whether the game is held still, and the state of the pause and the
// question.
bool GamePaused();
PromptState PauseState();

// The player's or the window's input by the shared rules: the game is held
// or let go as they say, and the action is returned for the caller to
// carry out (Tap and Quit come with every hold already ended). `now` is
// when the input came, in milliseconds of any steady clock.
PromptAction TakeInput(PromptInput input, uint64_t now);

// Ends every hold at once: the window's close button quits without asking,
// and watching, Escape stops the recording even while it is paused.
void EndPause();
