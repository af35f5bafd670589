/*
 * Steps one prompt with each input and derives from it whether game time and sound are held.
 */
#include "host/desktop/pause.h"

#include "host/desktop/audio.h"
#include "host/desktop/timing.h"

namespace {

// Escape on the title ends the program.
EndPrompt prompt{PromptState::Running, true};
bool held = false;

void Hold(bool hold) {
    // Time and sound are told only of changes, not of repeated holds.
    if (hold == held) return;
    held = hold;
    HoldGameTime(hold);
    HoldSoundOutput(hold);
}

}  // namespace

bool GamePaused() { return held; }

bool AskingToEnd() { return prompt.state == PromptState::Asking; }

PromptAction TakeInput(PromptInput input) {
    const PromptAction action = StepEndPrompt(prompt, input, SoundOutputOpen());
    Hold(PromptHolds(prompt));
    return action;
}

void EndPause() {
    // Without this reset, the next TakeInput would step from the old pause or question.
    prompt.state = PromptState::Running;
    Hold(false);
}
