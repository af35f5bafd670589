#include "host/web/overlay.h"

#include <emscripten.h>
#include <emscripten/eventloop.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "host/common/frame_layout.h"
#include "host/common/overlay_font.h"

namespace {

// In frame pixels: a dot of a letter, the margin around the text, the gap
// between lines.
constexpr int32_t kTextPixel = 2;
constexpr int32_t kMargin = 4 * kTextPixel;
constexpr int32_t kLineGap = 4 * kTextPixel;
constexpr double kLevelShown = 1500.0;  // milliseconds
constexpr uint8_t kBoxAlpha = 176;

// What the next input does while the game asks before the race ends (a
// touch and a controller's Start are the tap, Back is P).
constexpr const char* kEndPrompt[] = {"END THE RACE?", "TAP OR ENTER: END", "ESC OR P: GO ON"};

uint8_t layer[kFrameHeight * kFrameWidth * 4];
PromptState promptShown = PromptState::Running;
SoundLevel levelShown{};
double levelShownUntil = 0.0;  // the page's clock, milliseconds

// The picture of the text, and the text itself for the page to give as the
// canvas's words (null and "" when nothing is shown).
EM_JS(void, PageShowOverlay, (const uint8_t* rgba, int32_t width, int32_t height, const char* text),
      { Module.page.showOverlay(rgba ? HEAPU8.subarray(rgba, rgba + width * height * 4) : null, UTF8ToString(text)); });

void Fill(int32_t x, int32_t y, int32_t width, int32_t height, uint8_t value, uint8_t alpha) {
    for (int32_t row = std::max(y, 0); row < std::min(y + height, kFrameHeight); ++row) {
        for (int32_t column = std::max(x, 0); column < std::min(x + width, kFrameWidth); ++column) {
            uint8_t* pixel = layer + (row * kFrameWidth + column) * 4;
            pixel[0] = value;
            pixel[1] = value;
            pixel[2] = value;
            pixel[3] = alpha;
        }
    }
}

void DrawText(const char* text, int32_t x, int32_t y) {
    for (const char* c = text; *c != '\0'; ++c, x += kGlyphAdvance * kTextPixel) {
        const uint8_t* rows = GlyphRows(*c);
        for (int32_t row = 0; row < kGlyphHeight; ++row) {
            for (int32_t column = 0; column < kGlyphWidth; ++column) {
                if ((rows[row] >> (kGlyphWidth - 1 - column) & 1) == 0) continue;
                Fill(x + column * kTextPixel, y + row * kTextPixel, kTextPixel, kTextPixel, 0xFF, 0xFF);
            }
        }
    }
}

// The lines in a translucent box at the frame's centre.
void Redraw() {
    const char* lines[4];
    int32_t count = 0;
    char levelText[16];
    if (promptShown == PromptState::Asking) {
        for (const char* line : kEndPrompt) lines[count++] = line;
    } else if (promptShown != PromptState::Running) {
        lines[count++] = "PAUSED";
    }
    if (emscripten_get_now() < levelShownUntil) {
        DescribeSoundLevel(levelShown, levelText, sizeof levelText);
        lines[count++] = levelText;
    }
    if (count == 0) {
        PageShowOverlay(nullptr, kFrameWidth, kFrameHeight, "");
        return;
    }
    std::string text;
    for (int32_t i = 0; i < count; ++i) text += std::string(lines[i]) + "\n";
    int32_t width = 0;
    for (int32_t i = 0; i < count; ++i) width = std::max(width, TextWidth(lines[i]) * kTextPixel);
    const int32_t lineHeight = kGlyphHeight * kTextPixel + kLineGap;
    const int32_t boxWidth = width + 2 * kMargin;
    const int32_t boxHeight = count * lineHeight - kLineGap + 2 * kMargin;
    const int32_t boxY = (kFrameHeight - boxHeight) / 2;
    std::memset(layer, 0, sizeof layer);
    Fill((kFrameWidth - boxWidth) / 2, boxY, boxWidth, boxHeight, 0, kBoxAlpha);
    for (int32_t i = 0; i < count; ++i) {
        DrawText(lines[i], (kFrameWidth - TextWidth(lines[i]) * kTextPixel) / 2, boxY + kMargin + i * lineHeight);
    }
    PageShowOverlay(layer, kFrameWidth, kFrameHeight, text.c_str());
}

void LevelTimeUp(void*) { Redraw(); }

}  // namespace

void ShowPrompt(PromptState state) {
    if (state == promptShown) return;
    promptShown = state;
    Redraw();
}

void ShowSoundLevel(SoundLevel level) {
    levelShown = level;
    levelShownUntil = emscripten_get_now() + kLevelShown;
    Redraw();
    emscripten_set_timeout(LevelTimeUp, kLevelShown, nullptr);
}
