#pragma once
// The lines over the picture that say what the next input does, the same
// rule on the desktop and in the browser page: the question before a race
// ends (end_prompt.h) and the desktop's result card's answers. They name
// the keys, and the tap as the host's pointer gives it (a click, a tap);
// while a game controller is connected, its Start and Back instead of the
// pointer and P, which do the same. Each line fits the overlay's large
// letters (overlay_layout.h). Plain text, no SDL, no browser.
#include <cstdint>

// How the host's pointer taps: the desktop's mouse clicks, the page's
// pointer (a finger as often as a mouse) taps.
enum class PointerName : uint8_t { Click, Tap };

constexpr int32_t kQuestionLines = 3;
constexpr int32_t kCardAnswerLines = 2;

struct QuestionText {
    const char* lines[kQuestionLines];  // the question, how to end, how to go on
};

struct CardAnswersText {
    const char* lines[kCardAnswerLines];  // how to race again, how to quit
};

QuestionText QuestionLines(PointerName pointer, bool controller);

CardAnswersText CardAnswerLines(bool controller);
