#include "host/desktop/overlay.h"

#include <algorithm>

#include "host/common/game_pause.h"
#include "host/common/overlay_font.h"
#include "host/common/sound_output.h"

namespace {

// Text pixels are this many frame pixels, so the text grows with the frame;
// lines too wide for that are written at one frame pixel.
constexpr int32_t kTextPixel = 2;
constexpr int32_t kMargin = 4;          // text pixels around the text, where there is room
constexpr int32_t kLineGap = 4;         // text pixels between lines
constexpr uint64_t kLevelShown = 1500;  // milliseconds
constexpr int32_t kMostLines = 12;

// What the next input does while the game asks before the race ends (a
// touch and a controller's Start are the click, Back is P).
constexpr const char* kEndPrompt[] = {"END THE RACE?", "CLICK OR ENTER: END", "ESC OR P: GO ON"};

uint64_t levelShownUntil = 0;
std::vector<std::string> cardLines;  // shown while there are any

void DrawText(SDL_Renderer* renderer, const char* text, int32_t x, int32_t y, int32_t pixel) {
    for (const char* c = text; *c != '\0'; ++c, x += kGlyphAdvance * pixel) {
        const uint8_t* rows = GlyphRows(*c);
        for (int32_t row = 0; row < kGlyphHeight; ++row) {
            for (int32_t column = 0; column < kGlyphWidth; ++column) {
                if ((rows[row] >> (kGlyphWidth - 1 - column) & 1) == 0) continue;
                const SDL_Rect dot{x + column * pixel, y + row * pixel, pixel, pixel};
                SDL_RenderFillRect(renderer, &dot);
            }
        }
    }
}

// The lines in a box in the middle of the frame, each centred on it; or a
// card: all from the box's left edge (in columns), on a darker box that
// the picture shows less through.
void DrawLines(SDL_Renderer* renderer, const FrameLayout& layout, const char* const* lines, int32_t count, bool card) {
    int32_t width = 0;
    for (int32_t i = 0; i < count; ++i) width = std::max(width, TextWidth(lines[i]));
    const int32_t textPixel = width * kTextPixel + 2 * kTextPixel <= kFrameWidth ? kTextPixel : 1;
    const int32_t margin = std::clamp((kFrameWidth / textPixel - width) / 2, 0, kMargin);
    const int32_t pixel = textPixel * layout.scale;
    const int32_t lineHeight = (kGlyphHeight + kLineGap) * pixel;
    const int32_t boxWidth = (width + 2 * margin) * pixel;
    const int32_t boxHeight = count * lineHeight - kLineGap * pixel + 2 * margin * pixel;
    const int32_t centreX = layout.x + kFrameWidth * layout.scale / 2;
    const int32_t centreY = layout.y + kFrameHeight * layout.scale / 2;
    const SDL_Rect box{centreX - boxWidth / 2, centreY - boxHeight / 2, boxWidth, boxHeight};

    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, card ? 224 : 176);
    SDL_RenderFillRect(renderer, &box);
    SDL_SetRenderDrawColor(renderer, 255, 255, 255, 255);
    for (int32_t i = 0; i < count; ++i) {
        const int32_t x = card ? box.x + margin * pixel : centreX - TextWidth(lines[i]) * pixel / 2;
        DrawText(renderer, lines[i], x, box.y + margin * pixel + i * lineHeight, pixel);
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
}

}  // namespace

void ShowSoundLevel() { levelShownUntil = SDL_GetTicks64() + kLevelShown; }

void ShowCard(const std::vector<std::string>& lines) { cardLines = lines; }

void HideCard() { cardLines.clear(); }

void DrawOverlay(SDL_Renderer* renderer, const FrameLayout& layout) {
    const char* lines[kMostLines];
    int32_t count = 0;
    if (!cardLines.empty()) {
        for (const std::string& line : cardLines) {
            if (count < kMostLines) lines[count++] = line.c_str();
        }
        DrawLines(renderer, layout, lines, count, true);
        return;
    }
    char levelText[16];
    if (PauseState() == PromptState::Asking) {
        for (const char* line : kEndPrompt) lines[count++] = line;
    } else if (GamePaused()) {
        lines[count++] = "PAUSED";
    }
    if (SDL_GetTicks64() < levelShownUntil) {
        DescribeSoundLevel(CurrentSoundLevel(), levelText, sizeof levelText);
        lines[count++] = levelText;
    }
    if (count > 0) DrawLines(renderer, layout, lines, count, false);
}
