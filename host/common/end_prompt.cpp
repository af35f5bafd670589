/*
 * Turns one input and the time it came into an action for the host, moving the prompt's state as
 * it goes. StepEndPrompt picks the rules to apply: the title's while no race is on, the question's
 * while it is being asked, otherwise those of a race that runs or is paused. The caller must keep
 * one EndPrompt between calls, since the state and the time of the question carry over in it.
 */
#include "host/common/end_prompt.h"

namespace {

PromptAction Becomes(EndPrompt& prompt, PromptState state) {
    prompt.state = state;
    return state == PromptState::Running ? PromptAction::Release : PromptAction::Hold;
}

PromptAction OnTitle(const EndPrompt& prompt, PromptInput input) {
    switch (input) {
    case PromptInput::Tap:
    case PromptInput::Start:
    case PromptInput::Enter: return PromptAction::Tap;
    case PromptInput::Escape: return prompt.escapeQuitsTitle ? PromptAction::Quit : PromptAction::None;
    default: return PromptAction::None;
    }
}

PromptAction WhileAsking(EndPrompt& prompt, PromptInput input, uint64_t now) {
    switch (input) {
    case PromptInput::Tap:
        // The second click of a double click comes too soon to answer.
        if (now - prompt.askedAt < kQuestionBeforeTap) return PromptAction::None;
        // Asked at 1000, a tap at 1499 is dropped and one at 1500 ends the race. The state is let
        // go here because the action is Tap, not Release, and the hold has to be off when the game
        // gets its tap.
        prompt.state = PromptState::Running;
        return PromptAction::Tap;
    case PromptInput::Start:
    case PromptInput::Enter: prompt.state = PromptState::Running; return PromptAction::Tap;
    case PromptInput::Escape:
    case PromptInput::PauseKey: return Becomes(prompt, PromptState::Running);
    default: return PromptAction::None;  // the question stays, in sight or not
    }
}

PromptAction Ask(EndPrompt& prompt, uint64_t now) {
    prompt.askedAt = now;
    return Becomes(prompt, PromptState::Asking);
}

// Running, or paused by P, Back or the focus.
PromptAction InRace(EndPrompt& prompt, PromptInput input, uint64_t now) {
    const bool running = prompt.state == PromptState::Running;
    switch (input) {
    case PromptInput::Tap:
    case PromptInput::Start:
        // The click that brings the window back must not ask.
        if (prompt.state == PromptState::FocusPaused) return PromptAction::None;
        return Ask(prompt, now);
    case PromptInput::Escape: return Ask(prompt, now);
    case PromptInput::PauseKey: return Becomes(prompt, running ? PromptState::PlayerPaused : PromptState::Running);
    // A race the player paused keeps that state, so the window's return does not start it again.
    case PromptInput::FocusLost: return running ? Becomes(prompt, PromptState::FocusPaused) : PromptAction::None;
    case PromptInput::FocusBack:
        return prompt.state == PromptState::FocusPaused ? Becomes(prompt, PromptState::Running) : PromptAction::None;
    default: return PromptAction::None;  // Enter only answers the question
    }
}

}  // namespace

PromptAction StepEndPrompt(EndPrompt& prompt, PromptInput input, bool racing, uint64_t now) {
    if (!racing) {
        prompt.state = PromptState::Running;
        return OnTitle(prompt, input);
    }
    if (prompt.state == PromptState::Asking) return WhileAsking(prompt, input, now);
    return InRace(prompt, input, now);
}

bool PromptHolds(const EndPrompt& prompt) { return prompt.state != PromptState::Running; }
