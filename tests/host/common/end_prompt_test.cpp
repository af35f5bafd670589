// The windowed hosts' question before a race ends: which input holds the
// race, asks, goes on, or lets the game have its tap.
#include "host/common/end_prompt.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using A = PromptAction;
using I = PromptInput;
using S = PromptState;

// Each row runs on a prompt of its own, so no row depends on the one before it. The rows are
// grouped by starting state, and a row added for a new input or state needs both the state it
// leads to and the action returned.
TEST(EndPrompt, EachInputInEachStateOfARace) {
    struct Case {
        S from;
        I input;
        S to;
        A action;
    };
    const Case cases[] = {
        {S::Running, I::Tap, S::Asking, A::Hold},
        {S::Running, I::Start, S::Asking, A::Hold},
        {S::Running, I::Escape, S::Asking, A::Hold},
        {S::Running, I::Enter, S::Running, A::None},
        {S::Running, I::PauseKey, S::PlayerPaused, A::Hold},
        {S::Running, I::FocusLost, S::FocusPaused, A::Hold},
        {S::Running, I::FocusBack, S::Running, A::None},

        {S::Asking, I::Tap, S::Running, A::Tap},
        {S::Asking, I::Start, S::Running, A::Tap},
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
        {S::FocusPaused, I::Start, S::FocusPaused, A::None},
        {S::FocusPaused, I::Escape, S::Asking, A::Hold},
        {S::FocusPaused, I::Enter, S::FocusPaused, A::None},
    };
    // The question, where it is asked, has been in sight a long while.
    for (const Case& c : cases) {
        // The clock reads 10'000 in the call below against the 0 stored here, so the half-second
        // wait on clicks is long over. Without that gap the row for a tap while asking would give
        // None instead of Tap.
        EndPrompt prompt{c.from, true, 0};
        EXPECT_EQ(StepEndPrompt(prompt, c.input, true, 10'000), c.action)
            << "from " << int(c.from) << ", input " << int(c.input);
        // The action alone does not settle the state: Hold is returned on the way to Asking,
        // PlayerPaused and FocusPaused alike, and None leaves whichever state was there.
        EXPECT_EQ(prompt.state, c.to) << "from " << int(c.from) << ", input " << int(c.input);
        // Holding follows from the state, not from the last action. An Enter during PlayerPaused
        // returns None and the race is still held, while Tap ends the hold just as Release does,
        // with no separate Release after it.
        EXPECT_EQ(PromptHolds(prompt), c.to != S::Running);
    }
}

TEST(EndPrompt, OnTheTitleTapAndEnterStartTheRaceAndNothingIsHeld) {
    struct Case {
        I input;
        // Changes the outcome for Escape alone: Quit when true, None when false.
        bool escapeQuitsTitle;
        A action;
    };
    const Case cases[] = {
        {I::Tap, true, A::Tap},        {I::Start, true, A::Tap},      {I::Enter, true, A::Tap},
        {I::Escape, true, A::Quit},    {I::Escape, false, A::None},   {I::PauseKey, true, A::None},
        {I::FocusLost, true, A::None}, {I::FocusBack, true, A::None},
    };
    for (const Case& c : cases) {
        EndPrompt prompt{S::Running, c.escapeQuitsTitle, 0};
        // The false says that no race is running. The clock is at 0 too, so a tap here passes at
        // once, with no half-second wait.
        EXPECT_EQ(StepEndPrompt(prompt, c.input, false, 0), c.action) << "input " << int(c.input);
        EXPECT_FALSE(PromptHolds(prompt));
    }
}

TEST(EndPrompt, AStateLeftFromARaceIsForgottenOnTheTitle) {
    // FocusLost does nothing by itself on the title, and during a race it would leave Asking as it
    // is. The change to Running can therefore come only from the prompt noticing that no race is
    // running.
    EndPrompt prompt{S::Asking, true, 0};
    EXPECT_EQ(StepEndPrompt(prompt, I::FocusLost, false, 0), A::None);
    EXPECT_EQ(prompt.state, S::Running);
}

TEST(EndPrompt, ARaceEndsOnlyAtTheSecondTap) {
    // The click that would have ended the race at once, then the player's
    // answers in turn; the game sees the tap only at the end.
    EndPrompt prompt{S::Running, true, 0};
    // One prompt carries its state through all the steps: asking, running, asking, running, paused
    // by the player, asking, still asking through both focus changes, then running.
    const std::vector<std::pair<I, A>> steps = {
        {I::Tap, A::Hold},         {I::Escape, A::Release}, {I::Escape, A::Hold},
        {I::PauseKey, A::Release}, {I::PauseKey, A::Hold},  {I::Tap, A::Hold},
        {I::FocusLost, A::None},   {I::FocusBack, A::None}, {I::Tap, A::Tap},
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        // Steps are 1000 apart, so the last question, asked at 5000, has been up for 3000 when the
        // tap at 8000 answers it.
        EXPECT_EQ(StepEndPrompt(prompt, steps[i].first, true, 1000 * i), steps[i].second) << "step " << i;
    }
    EXPECT_EQ(prompt.state, S::Running);
}

// A click answers only once the question has been in sight for half a
// second from when it was asked (asked again, the wait starts again); Enter
// and Start answer at once.
TEST(EndPrompt, AClickTooSoonAfterTheQuestionLeavesItAsking) {
    struct Case {
        const char* what;
        I ask;
        uint64_t askedAt;
        I answer;
        // Times are in milliseconds and the limit is inclusive: asked at 1000, a click at 1499 is
        // dropped and one at 1500 counts.
        uint64_t answeredAt;
        A action;
    };
    const Case cases[] = {
        {"a double click", I::Tap, 1000, I::Tap, 1120, A::None},
        {"a click just too soon", I::Tap, 1000, I::Tap, 1499, A::None},
        {"a click in time", I::Tap, 1000, I::Tap, 1500, A::Tap},
        {"Escape, then a click at once", I::Escape, 1000, I::Tap, 1010, A::None},
        {"Escape, then a click later", I::Escape, 1000, I::Tap, 2000, A::Tap},
        {"a click, Enter at once", I::Tap, 1000, I::Enter, 1001, A::Tap},
        {"Start, Start at once", I::Start, 1000, I::Start, 1001, A::Tap},
        {"Start, a click at once", I::Start, 1000, I::Tap, 1001, A::None},
    };
    for (const Case& c : cases) {
        // From PlayerPaused, Tap, Escape and Start all have to ask and return Hold, although the
        // race is held already.
        EndPrompt prompt{S::PlayerPaused, true, 0};
        ASSERT_EQ(StepEndPrompt(prompt, c.ask, true, c.askedAt), A::Hold) << c.what;
        EXPECT_EQ(StepEndPrompt(prompt, c.answer, true, c.answeredAt), c.action) << c.what;
        EXPECT_EQ(prompt.state, c.action == A::Tap ? S::Running : S::Asking) << c.what;
    }
    // Asked again, the question's half second starts again.
    EndPrompt prompt{S::Running, true, 0};
    StepEndPrompt(prompt, I::Tap, true, 1000);
    StepEndPrompt(prompt, I::Escape, true, 1600);
    StepEndPrompt(prompt, I::Tap, true, 1700);
    // This click is 900 after the first question but only 200 after the second, so it is dropped.
    EXPECT_EQ(StepEndPrompt(prompt, I::Tap, true, 1900), A::None);
    // Exactly 500 after the second question. The dropped click at 1900 did not restart the wait,
    // or this one, 300 later, would be dropped too.
    EXPECT_EQ(StepEndPrompt(prompt, I::Tap, true, 2200), A::Tap);
}

}  // namespace
