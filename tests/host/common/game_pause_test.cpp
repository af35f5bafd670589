// The pause over the question's rules: the host's time and sound are held
// once as a pause begins and let go once as it ends, before the game has a
// tap or the quit message; the title holds nothing.
#include "host/common/game_pause.h"

#include <gtest/gtest.h>

#include <string>

namespace {

bool racing = false;
std::string holds;  // the host's hold calls in order: "T" time held, "t" let go; "S", "s" the sound

bool Racing() { return racing; }
void HoldTime(bool hold) { holds += hold ? "T" : "t"; }
void HoldSound(bool hold) { holds += hold ? "S" : "s"; }

class GamePause : public ::testing::Test {
protected:
    void SetUp() override { Start(true); }
    void TearDown() override { EndPause(); }

    static void Start(bool escapeQuitsTitle) {
        StartGamePause(GamePauseHost{escapeQuitsTitle, Racing, HoldTime, HoldSound});
        EndPause();
        racing = false;
        holds.clear();
    }
};

TEST_F(GamePause, ARaceIsHeldOnceUntilTheAnswerThatEndsIt) {
    racing = true;
    EXPECT_EQ(TakeInput(PromptInput::PauseKey, 0), PromptAction::Hold);
    EXPECT_TRUE(GamePaused());
    EXPECT_EQ(holds, "TS");
    // Asking while paused keeps it held, with no new call.
    EXPECT_EQ(TakeInput(PromptInput::Escape, 0), PromptAction::Hold);
    EXPECT_EQ(PauseState(), PromptState::Asking);
    EXPECT_EQ(holds, "TS");
    // The game has its tap with every hold ended.
    EXPECT_EQ(TakeInput(PromptInput::Enter, 0), PromptAction::Tap);
    EXPECT_FALSE(GamePaused());
    EXPECT_EQ(holds, "TSts");
}

TEST_F(GamePause, ADoubleClickAsksAndLeavesTheRaceHeld) {
    racing = true;
    EXPECT_EQ(TakeInput(PromptInput::Tap, 5000), PromptAction::Hold);
    EXPECT_EQ(TakeInput(PromptInput::Tap, 5120), PromptAction::None);
    EXPECT_TRUE(GamePaused());
    EXPECT_EQ(PauseState(), PromptState::Asking);
    EXPECT_EQ(holds, "TS");
    EXPECT_EQ(TakeInput(PromptInput::Tap, 5500), PromptAction::Tap);
    EXPECT_EQ(holds, "TSts");
}

TEST_F(GamePause, EndPauseLetsGoAtOnceAndOnlyWhatIsHeld) {
    racing = true;
    TakeInput(PromptInput::FocusLost, 0);
    EndPause();
    EXPECT_EQ(PauseState(), PromptState::Running);
    EXPECT_FALSE(GamePaused());
    EndPause();
    EXPECT_EQ(holds, "TSts");
}

TEST_F(GamePause, TheTitleHoldsNothingAndEscapeThereQuitsOnlyWhereTheHostSays) {
    EXPECT_EQ(TakeInput(PromptInput::PauseKey, 0), PromptAction::None);
    EXPECT_EQ(TakeInput(PromptInput::Tap, 0), PromptAction::Tap);
    EXPECT_EQ(TakeInput(PromptInput::Escape, 0), PromptAction::Quit);
    Start(false);
    EXPECT_EQ(TakeInput(PromptInput::Escape, 0), PromptAction::None);
    EXPECT_FALSE(GamePaused());
    EXPECT_EQ(holds, "");
}

}  // namespace
