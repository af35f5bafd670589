/*
 * Joins the shared prompt rules to one host's callbacks. StartGamePause must come first, as
 * TakeInput calls through pointers that are null until then.
 */
#include "host/common/game_pause.h"

namespace {

GamePauseHost host{};
EndPrompt prompt{PromptState::Running, false, 0};
bool held = false;

void Hold(bool hold) {
    // The host's callbacks run only when the hold changes, not for every input.
    if (hold == held) return;
    held = hold;
    host.holdTime(hold);
    host.holdSound(hold);
}

}  // namespace

void StartGamePause(const GamePauseHost& newHost) {
    host = newHost;
    prompt.escapeQuitsTitle = host.escapeQuitsTitle;
}

bool GamePaused() { return held; }

PromptState PauseState() { return prompt.state; }

PromptAction TakeInput(PromptInput input, uint64_t now) {
    const PromptAction action = StepEndPrompt(prompt, input, host.racing(), now);
    Hold(PromptHolds(prompt));
    return action;
}

void EndPause() {
    prompt.state = PromptState::Running;
    Hold(false);
}
