#include "host/common/end_prompt.h"

namespace {

PromptAction Becomes(EndPrompt& prompt, PromptState state) {
    prompt.state = state;
    return state == PromptState::Running ? PromptAction::Release : PromptAction::Hold;
}

PromptAction OnTitle(const EndPrompt& prompt, PromptInput input) {
    switch (input) {
    case PromptInput::Tap:
    case PromptInput::Enter: return PromptAction::Tap;
    case PromptInput::Escape: return prompt.escapeQuitsTitle ? PromptAction::Quit : PromptAction::None;
    default: return PromptAction::None;
    }
}

PromptAction WhileAsking(EndPrompt& prompt, PromptInput input) {
    switch (input) {
    case PromptInput::Tap:
    case PromptInput::Enter: prompt.state = PromptState::Running; return PromptAction::Tap;
    case PromptInput::Escape:
    case PromptInput::PauseKey: return Becomes(prompt, PromptState::Running);
    default: return PromptAction::None;  // the question stays, in sight or not
    }
}

// Running, or paused by P, Back or the focus.
PromptAction InRace(EndPrompt& prompt, PromptInput input) {
    const bool running = prompt.state == PromptState::Running;
    switch (input) {
    case PromptInput::Tap:
        // The click that brings the window back must not ask.
        if (prompt.state == PromptState::FocusPaused) return PromptAction::None;
        return Becomes(prompt, PromptState::Asking);
    case PromptInput::Escape: return Becomes(prompt, PromptState::Asking);
    case PromptInput::PauseKey: return Becomes(prompt, running ? PromptState::PlayerPaused : PromptState::Running);
    case PromptInput::FocusLost: return running ? Becomes(prompt, PromptState::FocusPaused) : PromptAction::None;
    case PromptInput::FocusBack:
        return prompt.state == PromptState::FocusPaused ? Becomes(prompt, PromptState::Running) : PromptAction::None;
    default: return PromptAction::None;  // Enter only answers the question
    }
}

}  // namespace

PromptAction StepEndPrompt(EndPrompt& prompt, PromptInput input, bool racing) {
    if (!racing) {
        prompt.state = PromptState::Running;
        return OnTitle(prompt, input);
    }
    if (prompt.state == PromptState::Asking) return WhileAsking(prompt, input);
    return InRace(prompt, input);
}

bool PromptHolds(const EndPrompt& prompt) { return prompt.state != PromptState::Running; }
