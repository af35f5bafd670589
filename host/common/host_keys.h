#pragma once
// The window hosts' own keys and inputs beside the driving keys, the same
// on the desktop and in the browser page: each host names its keys (SDL's
// keycodes, the page's KeyboardEvent.code) as HostKey and carries out what
// the rules here say.
//
//   - and = (and the keypad's - and +)   softer and louder, again and again
//                                        while the key is held
//   M                                    mute and sound again
//   Escape                               the question's Escape (end_prompt.h)
//   F11, Alt+Enter                       full screen on and off
//   Enter, the keypad's Enter            the question's Enter
//   P                                    the pause key
//
// A key held down repeats only the volume steps; the others do nothing
// again. Plain rules, no SDL, no browser.
#include <cstdint>

#include "host/common/end_prompt.h"

enum class HostKey : uint8_t {
    Other,  // none of the host's keys
    Minus,
    Equals,
    Plus,  // a key of its own for + (some layouts have one; SDL names it)
    KeypadMinus,
    KeypadPlus,
    Escape,
    F11,
    Enter,
    KeypadEnter,
    P,
    M,
};

// What the host does for a key that goes down.
enum class KeyAction : uint8_t {
    None,  // not the host's key
    Held,  // the host's key, held down: nothing again
    Softer,
    Louder,
    Mute,  // mute, or sound again
    FullScreen,
    Escape,  // PromptInput::Escape
    Enter,   // PromptInput::Enter
    Pause,   // PromptInput::PauseKey
};

// The key's action as it goes down (`repeat`: again, held down) with Alt
// held or not.
KeyAction HostKeyAction(HostKey key, bool repeat, bool alt);

// A click that gives the window its focus back ends a pause; it is not a
// tap too (one would ask to end the race). Taps that come this soon after
// the pause ended are let go.
constexpr uint32_t kTapsHeldAfterPause = 300;  // milliseconds

// Watching a recording the game's taps come from it: the player's taps and
// Enter do nothing, and Escape stops the recording at once, even while it
// is paused. Every other input is taken as in a live run.
enum class WatchedInput : uint8_t { AsLive, Nothing, Stops };

WatchedInput WhileWatching(PromptInput input);

// Watching, the window says so at the picture's top right, and how fast
// while the recording runs four times as fast; for its first seconds it
// names the keys that work meanwhile, under the HUD.
constexpr const char* kWatchingLabel = "REPLAY";
constexpr const char* kWatchingFasterLabel = "REPLAY X4";
constexpr const char* kWatchingKeys = "P: PAUSE  RIGHT: X4  ESC: STOP";
constexpr uint32_t kWatchingKeysShown = 4000;  // milliseconds

// On the title, the window says the host's keys that the title picture's
// own controls line does not name: over the picture's start button.
constexpr const char* kTitleKeys = "P: PAUSE  M: SOUND OFF OR ON  - =: VOLUME";
