// The lines that say what the next input does: each fits the overlay's
// large letters and is written in letters it has, and they name the
// controller's buttons exactly while one is connected.
#include "host/common/answer_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/common/overlay_font.h"
#include "host/common/overlay_layout.h"

namespace {

// Every character is one the overlay's font draws (a blank glyph for
// anything but a space is a letter it lacks).
bool Drawable(const char* line) {
    for (const char* c = line; *c != '\0'; ++c) {
        if (*c == ' ') continue;
        const uint8_t* rows = GlyphRows(*c);
        bool ink = false;
        for (int32_t row = 0; row < kGlyphHeight; ++row) ink = ink || rows[row] != 0;
        if (!ink) return false;
    }
    return true;
}

bool Names(const std::vector<const char*>& lines, const char* word) {
    for (const char* line : lines) {
        if (std::string(line).find(word) != std::string::npos) return true;
    }
    return false;
}

TEST(AnswerLines, FitTheLargeLettersAndNameTheControllerWhileConnected) {
    struct Case {
        const char* what;
        std::vector<const char*> lines;
        bool controller;
        const char* pointer;  // the word for the pointer's tap, or null
    };
    const auto question = [](PointerName pointer, bool controller) {
        const QuestionText text = QuestionLines(pointer, controller);
        return std::vector<const char*>(text.lines, text.lines + kQuestionLines);
    };
    const auto card = [](bool controller) {
        const CardAnswersText text = CardAnswerLines(controller);
        return std::vector<const char*>(text.lines, text.lines + kCardAnswerLines);
    };
    const Case cases[] = {
        {"the desktop's question", question(PointerName::Click, false), false, "CLICK"},
        {"the page's question", question(PointerName::Tap, false), false, "TAP"},
        {"the desktop's question, a controller there", question(PointerName::Click, true), true, nullptr},
        {"the page's question, a controller there", question(PointerName::Tap, true), true, nullptr},
        {"the card's answers", card(false), false, nullptr},
        {"the card's answers, a controller there", card(true), true, nullptr},
    };
    for (const Case& c : cases) {
        const OverlayBox box =
            PlaceOverlayLines(c.lines.data(), static_cast<int32_t>(c.lines.size()), OverlayPlace::Centre, 2);
        EXPECT_EQ(box.pixel, 2) << c.what << ": too wide for the large letters";
        for (const char* line : c.lines) EXPECT_TRUE(Drawable(line)) << c.what << ": " << line;
        EXPECT_EQ(Names(c.lines, "START"), c.controller) << c.what;
        EXPECT_EQ(Names(c.lines, "BACK"), c.controller) << c.what;
        EXPECT_TRUE(Names(c.lines, "ENTER")) << c.what;
        EXPECT_TRUE(Names(c.lines, "ESC")) << c.what;
        if (c.pointer != nullptr) {
            EXPECT_TRUE(Names(c.lines, c.pointer)) << c.what;
        }
    }
}

}  // namespace
