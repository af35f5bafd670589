#include "host/desktop/overlay.h"

#include <string>

#include "host/common/answer_lines.h"
#include "host/common/game_pause.h"
#include "host/common/host_keys.h"
#include "host/common/overlay_font.h"
#include "host/common/overlay_layout.h"
#include "host/common/sound_output.h"
#include "host/desktop/controllers.h"
#include "host/desktop/run_settings.h"
#include "host/recording/recorded_run.h"
#include "host/result/lap_notes.h"
#include "host/result/result_card.h"

namespace {

constexpr int32_t kLarge = 2;  // frame pixels a dot of the letters, where they fit
constexpr int32_t kSmall = 1;
constexpr uint64_t kLevelShown = 1500;           // milliseconds
constexpr uint64_t kSettingsNoticeShown = 8000;  // milliseconds
constexpr int32_t kMostLines = 12;

uint64_t levelShownUntil = 0;
uint64_t watchingKeysShownUntil = 0;  // from the first picture watched
uint64_t settingsShownUntil = 0;      // from the first picture
const RaceResult* laps = nullptr;     // the race whose laps are told
RaceRecords records = kNoRecords;     // the player's, for the title
std::vector<CardLine> cardLines;      // shown while there are any

void SetColour(SDL_Renderer* renderer, const OverlayColour& colour) {
    SDL_SetRenderDrawColor(renderer, colour.r, colour.g, colour.b, 255);
}

// A rectangle of frame pixels, in the window: turned with the frame where
// it is turned (frame_layout.h), frame column x then being display row
// kFrameWidth - 1 - x.
void FillFrameRect(SDL_Renderer* renderer, const FrameLayout& layout, int32_t x, int32_t y, int32_t width,
                   int32_t height) {
    const int32_t s = layout.scale;
    const SDL_Rect rect =
        layout.turned ? SDL_Rect{layout.x + y * s, layout.y + (kFrameWidth - x - width) * s, height * s, width * s}
                      : SDL_Rect{layout.x + x * s, layout.y + y * s, width * s, height * s};
    SDL_RenderFillRect(renderer, &rect);
}

// A box as the HUD draws its panel: the dark outline, the lit top and left
// edges, the grey face.
void DrawBox(SDL_Renderer* renderer, const FrameLayout& layout, const OverlayBox& box) {
    SetColour(renderer, kOverlayEdge);
    FillFrameRect(renderer, layout, box.x - 1, box.y - 1, box.width + 2, box.height + 2);
    SetColour(renderer, kOverlayLight);
    FillFrameRect(renderer, layout, box.x, box.y, box.width, box.height);
    SetColour(renderer, kOverlayPanel);
    FillFrameRect(renderer, layout, box.x + 1, box.y + 1, box.width - 1, box.height - 1);
}

void DrawText(SDL_Renderer* renderer, const FrameLayout& layout, const char* text, int32_t x, int32_t y,
              int32_t pixel) {
    for (const char* c = text; *c != '\0'; ++c, x += kGlyphAdvance * pixel) {
        const uint8_t* rows = GlyphRows(*c);
        for (int32_t row = 0; row < kGlyphHeight; ++row) {
            for (int32_t column = 0; column < kGlyphWidth; ++column) {
                if ((rows[row] >> (kGlyphWidth - 1 - column) & 1) == 0) continue;
                FillFrameRect(renderer, layout, x + column * pixel, y + row * pixel, pixel, pixel);
            }
        }
    }
}

// The lines in a box at `place`, each centred or all from its left margin
// (a card's columns); those `standOut` says in the HUD's red.
void DrawLines(SDL_Renderer* renderer, const FrameLayout& layout, const char* const* lines, int32_t count,
               OverlayPlace place, int32_t pixel, bool centred, const bool* standOut = nullptr) {
    if (count == 0) return;
    const OverlayBox box = PlaceOverlayLines(lines, count, place, pixel);
    DrawBox(renderer, layout, box);
    for (int32_t i = 0; i < count; ++i) {
        SetColour(renderer, standOut != nullptr && standOut[i] ? kOverlayStandOut : kOverlayLetters);
        DrawText(renderer, layout, lines[i], OverlayLineX(box, lines[i], centred), OverlayLineY(box, i), box.pixel);
    }
}

// The card's lines, a blank one, and what the next input does.
void DrawCard(SDL_Renderer* renderer, const FrameLayout& layout) {
    const char* lines[kMostLines];
    bool standOut[kMostLines] = {};
    int32_t count = 0;
    for (const CardLine& line : cardLines) {
        if (count == kMostLines - 1 - kCardAnswerLines) break;
        standOut[count] = line.beaten;
        lines[count++] = line.text.c_str();
    }
    lines[count++] = "";
    for (const char* answer : CardAnswerLines(ControllerConnected()).lines) lines[count++] = answer;
    DrawLines(renderer, layout, lines, count, OverlayPlace::Centre, kLarge, false, standOut);
}

// On the title: the player's records, when there are any, under the
// picture's name, and the host's keys over its start button.
void DrawTitle(SDL_Renderer* renderer, const FrameLayout& layout) {
    if (SoundOutputOpen() || (laps != nullptr && laps->raced)) return;
    const std::vector<std::string> text = TitleRecordsLines(records);
    const char* lines[kMostLines];
    int32_t count = 0;
    for (const std::string& line : text) lines[count++] = line.c_str();
    DrawLines(renderer, layout, lines, count, OverlayPlace::Title, kSmall, true);
    const char* keys[] = {kTitleKeys};
    DrawLines(renderer, layout, keys, 1, OverlayPlace::TitleFoot, kSmall, true);
}

// Racing or watching: the note of the lap just completed, or the line
// between laps, as the settings allow.
void DrawLaps(SDL_Renderer* renderer, const FrameLayout& layout) {
    const Settings& settings = StartingSettings();
    if (laps == nullptr) return;
    const RaceResult& race = *laps;
    const std::vector<std::string> note = LapNoteLines(race);
    if (!note.empty()) {
        if (!settings.lapNotes) return;
        const char* lines[2];
        int32_t count = 0;
        for (const std::string& line : note) lines[count++] = line.c_str();
        DrawLines(renderer, layout, lines, count, OverlayPlace::BelowHud, kLarge, true);
        return;
    }
    const std::string line = LapLine(race);
    const char* lines[] = {line.c_str()};
    if (settings.lapLine && !line.empty()) DrawLines(renderer, layout, lines, 1, OverlayPlace::Corner, kSmall, false);
}

// Watching a recording: its label, and for its first seconds its keys.
void DrawWatching(SDL_Renderer* renderer, const FrameLayout& layout) {
    if (!RunPasses().Watching()) return;
    const uint64_t now = SDL_GetTicks64();
    if (watchingKeysShownUntil == 0) watchingKeysShownUntil = now + kWatchingKeysShown;
    const char* label[] = {WatchingFaster() ? kWatchingFasterLabel : kWatchingLabel};
    DrawLines(renderer, layout, label, 1, OverlayPlace::WatchCorner, kSmall, false);
    const char* keys[] = {kWatchingKeys};
    if (now < watchingKeysShownUntil) DrawLines(renderer, layout, keys, 1, OverlayPlace::BelowHud, kSmall, true);
}

// For the first seconds, what became of a problem with the settings.
void DrawSettingsNotice(SDL_Renderer* renderer, const FrameLayout& layout) {
    const std::vector<std::string>& notice = SettingsNotice();
    if (notice.empty()) return;
    const uint64_t now = SDL_GetTicks64();
    if (settingsShownUntil == 0) settingsShownUntil = now + kSettingsNoticeShown;
    if (now >= settingsShownUntil) return;
    const char* lines[kMostLines];
    int32_t count = 0;
    for (const std::string& line : notice) {
        if (count < kMostLines) lines[count++] = line.c_str();
    }
    DrawLines(renderer, layout, lines, count, OverlayPlace::Centre, kSmall, true);
}

}  // namespace

void ShowSoundLevel() { levelShownUntil = SDL_GetTicks64() + kLevelShown; }

void ShowCard(const std::vector<CardLine>& lines) { cardLines = lines; }

void HideCard() { cardLines.clear(); }

void TellLapsOf(const RaceResult* race) { laps = race; }

void ShowRecords(const RaceRecords& playerRecords) { records = playerRecords; }

void DrawOverlay(SDL_Renderer* renderer, const FrameLayout& layout) {
    if (!cardLines.empty()) {
        DrawCard(renderer, layout);
        return;
    }
    if (SoundOutputOpen()) DrawLaps(renderer, layout);
    DrawTitle(renderer, layout);
    DrawWatching(renderer, layout);
    DrawSettingsNotice(renderer, layout);
    const char* lines[kMostLines];
    int32_t count = 0;
    char levelText[16];
    if (PauseState() == PromptState::Asking) {
        for (const char* line : QuestionLines(PointerName::Click, ControllerConnected()).lines) lines[count++] = line;
    } else if (GamePaused()) {
        lines[count++] = "PAUSED";
    }
    if (SDL_GetTicks64() < levelShownUntil) {
        DescribeSoundLevel(CurrentSoundLevel(), levelText, sizeof levelText);
        lines[count++] = levelText;
    }
    DrawLines(renderer, layout, lines, count, OverlayPlace::Centre, kLarge, true);
}
