/*
 * Looks up what a key does in a table, by key, Alt and repeat, and sorts the prompt's inputs for
 * the time a recording is watched.
 */
#include "host/common/host_keys.h"

namespace {

struct KeyRule {
    KeyAction action;
    KeyAction withAlt;  // with Alt held
    bool repeats;       // again and again while the key is held
};

// By HostKey.
// clang-format off
constexpr KeyRule kKeyRules[] = {
    {KeyAction::None,       KeyAction::None,       false},  // Other
    {KeyAction::Softer,     KeyAction::Softer,     true},   // Minus
    {KeyAction::Louder,     KeyAction::Louder,     true},   // Equals
    {KeyAction::Louder,     KeyAction::Louder,     true},   // Plus
    {KeyAction::Softer,     KeyAction::Softer,     true},   // KeypadMinus
    {KeyAction::Louder,     KeyAction::Louder,     true},   // KeypadPlus
    {KeyAction::Escape,     KeyAction::Escape,     false},  // Escape
    {KeyAction::FullScreen, KeyAction::FullScreen, false},  // F11
    {KeyAction::Enter,      KeyAction::FullScreen, false},  // Enter
    {KeyAction::Enter,      KeyAction::FullScreen, false},  // KeypadEnter
    {KeyAction::Pause,      KeyAction::Pause,      false},  // P
    {KeyAction::Mute,       KeyAction::Mute,       false},  // M
};
// clang-format on

}  // namespace

KeyAction HostKeyAction(HostKey key, bool repeat, bool alt) {
    // The key's number is the row, so the rows must stand in HostKey's order and a new key needs
    // its own.
    const KeyRule& rule = kKeyRules[static_cast<uint8_t>(key)];
    if (rule.action == KeyAction::None) return KeyAction::None;
    // Tested before Alt: Alt+Enter held down gives FullScreen once and then Held, so the window
    // does not flip back and forth.
    if (repeat && !rule.repeats) return KeyAction::Held;
    return alt ? rule.withAlt : rule.action;
}

WatchedInput WhileWatching(PromptInput input) {
    switch (input) {
    case PromptInput::Escape: return WatchedInput::Stops;
    case PromptInput::Tap:
    case PromptInput::Start:
    case PromptInput::Enter: return WatchedInput::Nothing;
    // The pause key and the focus inputs still pause and go on.
    default: return WatchedInput::AsLive;
    }
}
