// The windowed hosts' question before a race ends: which input holds the
// race, asks, goes on, or lets the game have its tap.
#include "host/common/end_prompt.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using A = PromptAction;
using I = PromptInput;
using S = PromptState;

TEST(EndPrompt, EachInputInEachStateOfARace) {
    struct Case {
        S from;
        I input;
        S to;
        A action;
    };
    const Case cases[] = {
        {S::Running, I::Tap, S::Asking, A::Hold},
        {S::Running, I::Escape, S::Asking, A::Hold},
        {S::Running, I::Enter, S::Running, A::None},
        {S::Running, I::PauseKey, S::PlayerPaused, A::Hold},
        {S::Running, I::FocusLost, S::FocusPaused, A::Hold},
        {S::Running, I::FocusBack, S::Running, A::None},

        {S::Asking, I::Tap, S::Running, A::Tap},
        {S::Asking, I::Enter, S::Running, A::Tap},
        {S::Asking, I::Escape, S::Running, A::Release},
        {S::Asking, I::PauseKey, S::Running, A::Release},
        {S::Asking, I::FocusLost, S::Asking, A::None},
        {S::Asking, I::FocusBack, S::Asking, A::None},

        {S::PlayerPaused, I::PauseKey, S::Running, A::Release},
        {S::PlayerPaused, I::Tap, S::Asking, A::Hold},
        {S::PlayerPaused, I::Escape, S::Asking, A::Hold},
        {S::PlayerPaused, I::Enter, S::PlayerPaused, A::None},
        {S::PlayerPaused, I::FocusLost, S::PlayerPaused, A::None},
        {S::PlayerPaused, I::FocusBack, S::PlayerPaused, A::None},

        {S::FocusPaused, I::FocusBack, S::Running, A::Release},
        {S::FocusPaused, I::PauseKey, S::Running, A::Release},
        {S::FocusPaused, I::Tap, S::FocusPaused, A::None},
        {S::FocusPaused, I::Escape, S::Asking, A::Hold},
        {S::FocusPaused, I::Enter, S::FocusPaused, A::None},
    };
    for (const Case& c : cases) {
        EndPrompt prompt{c.from, true};
        EXPECT_EQ(StepEndPrompt(prompt, c.input, true), c.action)
            << "from " << int(c.from) << ", input " << int(c.input);
        EXPECT_EQ(prompt.state, c.to) << "from " << int(c.from) << ", input " << int(c.input);
        EXPECT_EQ(PromptHolds(prompt), c.to != S::Running);
    }
}

TEST(EndPrompt, OnTheTitleTapAndEnterStartTheRaceAndNothingIsHeld) {
    struct Case {
        I input;
        bool escapeQuitsTitle;
        A action;
    };
    const Case cases[] = {
        {I::Tap, true, A::Tap},        {I::Enter, true, A::Tap},     {I::Escape, true, A::Quit},
        {I::Escape, false, A::None},   {I::PauseKey, true, A::None}, {I::FocusLost, true, A::None},
        {I::FocusBack, true, A::None},
    };
    for (const Case& c : cases) {
        EndPrompt prompt{S::Running, c.escapeQuitsTitle};
        EXPECT_EQ(StepEndPrompt(prompt, c.input, false), c.action) << "input " << int(c.input);
        EXPECT_FALSE(PromptHolds(prompt));
    }
}

TEST(EndPrompt, AStateLeftFromARaceIsForgottenOnTheTitle) {
    EndPrompt prompt{S::Asking, true};
    EXPECT_EQ(StepEndPrompt(prompt, I::FocusLost, false), A::None);
    EXPECT_EQ(prompt.state, S::Running);
}

TEST(EndPrompt, ARaceEndsOnlyAtTheSecondTap) {
    // The click that would have ended the race at once, then the player's
    // answers in turn; the game sees the tap only at the end.
    EndPrompt prompt{S::Running, true};
    const std::vector<std::pair<I, A>> steps = {
        {I::Tap, A::Hold},         {I::Escape, A::Release}, {I::Escape, A::Hold},
        {I::PauseKey, A::Release}, {I::PauseKey, A::Hold},  {I::Tap, A::Hold},
        {I::FocusLost, A::None},   {I::FocusBack, A::None}, {I::Tap, A::Tap},
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        EXPECT_EQ(StepEndPrompt(prompt, steps[i].first, true), steps[i].second) << "step " << i;
    }
    EXPECT_EQ(prompt.state, S::Running);
}

}  // namespace
