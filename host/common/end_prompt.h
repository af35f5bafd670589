#pragma once
// What the player's inputs do to a race on the hosts with a window (the
// desktop's, the browser page's), so that nothing ends a race by accident.
// The game ends a race at its first tap; the host lets through only a tap
// that confirms it. During a race a tap (a click, a touch on the picture, a
// controller's Start) or Escape pauses it and asks whether to end it: the
// same tap again, or Enter, ends the race (the game gets its tap then); P,
// Escape or a controller's Back goes on. A click or touch ends it only once
// the question has been in sight for half a second, so that a double click
// asks and leaves the race paused; Enter and Start answer at once. P and Back also pause and go on by
// themselves, and the race pauses while its window is out of sight. On the
// title a tap or Enter starts the race. Plain rules, no SDL, no browser: the
// host gives each input's time, holds the game still and shows what the
// state says.
#include <cstdint>

enum class PromptInput : uint8_t {
    Tap,    // a click, a touch on the picture
    Start,  // a controller's Start: asks as a tap does, answers as Enter does
    Enter,  // Enter or the keypad's Enter
    Escape,
    PauseKey,   // P or a controller's Back
    FocusLost,  // the window lost the focus or was minimised, the page was hidden
    FocusBack,  // it has the focus back, it is shown again
};

enum class PromptState : uint8_t {
    Running,       // the title, or a race that is not held
    PlayerPaused,  // by P or Back: until P or Back again
    FocusPaused,   // out of sight: until it is back, or P or Back
    Asking,        // paused, "end the race?" shown over the picture
};

// What the host does for an input.
enum class PromptAction : uint8_t {
    None,
    Hold,     // the game is held still (or stays so) and what is shown over it changed
    Release,  // the game runs on
    Tap,      // the game's tap, every hold ended first
    Quit,     // the program's quit message, every hold ended first
};

struct EndPrompt {
    PromptState state;
    // Escape on the title ends the program (the desktop's); otherwise it
    // does nothing there (the browser's, where Escape leaves full screen).
    bool escapeQuitsTitle;
    uint64_t askedAt;  // when the question came into sight, milliseconds
};

// How long the question is in sight before a click or touch answers it.
constexpr uint64_t kQuestionBeforeTap = 500;  // milliseconds

// The input's action, the state updated. `racing` is whether a race is on:
// while it is not, nothing is held and the state goes back to Running.
// `now` is when the input came, in milliseconds of any steady clock.
PromptAction StepEndPrompt(EndPrompt& prompt, PromptInput input, bool racing, uint64_t now);

// Whether the game is held still in this state.
bool PromptHolds(const EndPrompt& prompt);
