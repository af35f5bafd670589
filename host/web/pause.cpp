/*
 * Turns each input into a prompt state by the shared rules, then makes sound, passes and overlay
 * follow that state before the caller gets the action.
 */
#include "host/web/pause.h"

#include "host/web/audio.h"
#include "host/web/overlay.h"
#include "host/web/timing.h"

namespace {

// Escape on the title does nothing.
EndPrompt prompt{PromptState::Running, false};
bool held = false;

void Hold(bool hold) {
    // Inputs that leave the hold as it was stop here, so sound and passes hear only of changes.
    if (hold == held) return;
    held = hold;
    HoldSoundOutput(hold);
    HoldPasses(hold);
}

}  // namespace

bool GamePaused() { return held; }

PromptAction TakeInput(PromptInput input) {
    const PromptAction action = StepEndPrompt(prompt, input, SoundOutputOpen());
    Hold(PromptHolds(prompt));
    ShowPrompt(prompt.state);
    return action;
}

void EndPause() {
    prompt.state = PromptState::Running;
    Hold(false);
    ShowPrompt(prompt.state);
}
