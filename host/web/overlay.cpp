#include "host/web/overlay.h"

#include <emscripten.h>
#include <emscripten/eventloop.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "host/common/answer_lines.h"
#include "host/common/frame_layout.h"
#include "host/common/host_keys.h"
#include "host/common/overlay_font.h"
#include "host/common/overlay_layout.h"
#include "host/common/shown_picture.h"
#include "host/common/sound_output.h"
#include "host/recording/recorded_run.h"
#include "host/result/lap_notes.h"
#include "host/result/result_card.h"
#include "host/web/page_storage.h"

namespace {

constexpr int32_t kLarge = 2;  // frame pixels a dot of the letters, where they fit
constexpr int32_t kSmall = 1;
constexpr double kLevelShown = 1500.0;  // milliseconds

// The player's choice of what is told of the laps: "0" under these keys
// turns it off.
constexpr char kLapNotesKey[] = "kelvarin.lapNotes";
constexpr char kLapLineKey[] = "kelvarin.lapLine";

uint8_t layer[kFrameHeight * kFrameWidth * 4];
PromptState promptShown = PromptState::Running;
bool controllerShown = false;  // the question names a controller's buttons
SoundLevel levelShown{};
double levelShownUntil = 0.0;          // the page's clock, milliseconds
const RaceResult* race = nullptr;      // the race whose laps are told
RaceRecords records = kNoRecords;      // the player's, for the title
std::vector<std::string> besideShown;  // the laps' or the title's lines as last drawn, a box a line group
double watchingKeysShownUntil = 0.0;   // from the first pass watched

// What the boxes of a watched recording show.
struct WatchingShown {
    bool watching;
    bool faster;  // four times as fast
    bool keys;    // its keys, for its first seconds
    bool operator==(const WatchingShown&) const = default;
};
WatchingShown watchingShown{};
ShownPicture layerShown;  // the layer and its words as the page shows them

void Fill(int32_t x, int32_t y, int32_t width, int32_t height, const OverlayColour& colour) {
    for (int32_t row = std::max(y, 0); row < std::min(y + height, kFrameHeight); ++row) {
        for (int32_t column = std::max(x, 0); column < std::min(x + width, kFrameWidth); ++column) {
            uint8_t* pixel = layer + (row * kFrameWidth + column) * 4;
            pixel[0] = colour.r;
            pixel[1] = colour.g;
            pixel[2] = colour.b;
            pixel[3] = 0xFF;
        }
    }
}

// A box as the HUD draws its panel: the dark outline, the lit top and left
// edges, the grey face (as the desktop's overlay.cpp).
void DrawBox(const OverlayBox& box) {
    Fill(box.x - 1, box.y - 1, box.width + 2, box.height + 2, kOverlayEdge);
    Fill(box.x, box.y, box.width, box.height, kOverlayLight);
    Fill(box.x + 1, box.y + 1, box.width - 1, box.height - 1, kOverlayPanel);
}

void DrawText(const char* text, int32_t x, int32_t y, int32_t pixel) {
    for (const char* c = text; *c != '\0'; ++c, x += kGlyphAdvance * pixel) {
        const uint8_t* rows = GlyphRows(*c);
        for (int32_t row = 0; row < kGlyphHeight; ++row) {
            for (int32_t column = 0; column < kGlyphWidth; ++column) {
                if ((rows[row] >> (kGlyphWidth - 1 - column) & 1) == 0) continue;
                Fill(x + column * pixel, y + row * pixel, pixel, pixel, kOverlayLetters);
            }
        }
    }
}

void DrawLines(const std::vector<std::string>& text, OverlayPlace place, int32_t pixel, bool centred) {
    if (text.empty()) return;
    std::vector<const char*> lines;
    for (const std::string& line : text) lines.push_back(line.c_str());
    const int32_t count = static_cast<int32_t>(lines.size());
    const OverlayBox box = PlaceOverlayLines(lines.data(), count, place, pixel);
    DrawBox(box);
    for (int32_t i = 0; i < count; ++i) {
        DrawText(lines[i], OverlayLineX(box, lines[i], centred), OverlayLineY(box, i), box.pixel);
    }
}

bool Chosen(const char* key) {
    std::string text;
    return !StoredText(key, text) || text != "0";
}

// Racing or watching, the note of the lap just completed or the line
// between laps, as the player chose; on the title the records, when there
// are any, and the host's keys. Each group of lines ends with "".
std::vector<std::string> BesideLines() {
    static const LapNotesShown shown{Chosen(kLapNotesKey), Chosen(kLapLineKey)};
    std::vector<std::string> lines;
    if (SoundOutputOpen() && race != nullptr) {
        const std::vector<std::string> note = LapNoteLines(*race);
        const std::string line = LapLine(*race);
        if (!note.empty() && shown.notes) lines = note;
        if (note.empty() && shown.line && !line.empty()) lines.push_back(line);
        lines.emplace_back("");
        return lines;
    }
    lines = TitleRecordsLines(records);
    lines.emplace_back("");
    lines.emplace_back(kTitleKeys);
    lines.emplace_back("");
    return lines;
}

// The groups of lines, each in its box.
void DrawBeside(const std::vector<std::string>& lines) {
    std::vector<std::string> group;
    int32_t index = 0;
    for (const std::string& line : lines) {
        if (!line.empty()) {
            group.push_back(line);
            continue;
        }
        if (!SoundOutputOpen()) {
            DrawLines(group, index == 0 ? OverlayPlace::Title : OverlayPlace::TitleFoot, kSmall, true);
        } else if (race != nullptr && !LapNoteLines(*race).empty()) {
            DrawLines(group, OverlayPlace::BelowHud, kLarge, true);
        } else {
            DrawLines(group, OverlayPlace::Corner, kSmall, false);
        }
        group.clear();
        ++index;
    }
}

WatchingShown WatchingNow() {
    if (!RunPasses().Watching()) return WatchingShown{};
    const double now = emscripten_get_now();
    if (watchingKeysShownUntil == 0.0) watchingKeysShownUntil = now + kWatchingKeysShown;
    return WatchingShown{true, WatchingFaster(), now < watchingKeysShownUntil};
}

// Watching a recording: its label at the picture's top right, and for its
// first seconds its keys under the HUD.
void DrawWatching(const WatchingShown& shown) {
    if (!shown.watching) return;
    DrawLines({shown.faster ? kWatchingFasterLabel : kWatchingLabel}, OverlayPlace::WatchCorner, kSmall, false);
    if (shown.keys) DrawLines({kWatchingKeys}, OverlayPlace::BelowHud, kSmall, true);
}

// The page's layer: what is beside the picture, and the messages in a box
// at the frame's centre, their text for the page to give as the canvas's
// words (empty when there are none).
EM_JS(void, PageShowOverlay, (const uint8_t* rgba, int32_t width, int32_t height, const char* text),
      { Module.page.showOverlay(HEAPU8.subarray(rgba, rgba + width * height * 4), UTF8ToString(text)); });

void Redraw() {
    std::vector<std::string> lines;
    char levelText[16];
    if (promptShown == PromptState::Asking) {
        for (const char* line : QuestionLines(PointerName::Tap, controllerShown).lines) lines.emplace_back(line);
    } else if (promptShown != PromptState::Running) {
        lines.emplace_back("PAUSED");
    }
    if (emscripten_get_now() < levelShownUntil) {
        DescribeSoundLevel(levelShown, levelText, sizeof levelText);
        lines.emplace_back(levelText);
    }
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    std::memset(layer, 0, sizeof layer);
    besideShown = BesideLines();
    DrawBeside(besideShown);
    watchingShown = WatchingNow();
    DrawWatching(watchingShown);
    DrawLines(lines, OverlayPlace::Centre, kLarge, true);
    const PicturePart shown[] = {{layer, sizeof layer}, {text.c_str(), text.size()}};
    if (PictureToPresent(layerShown, shown, 2)) PageShowOverlay(layer, kFrameWidth, kFrameHeight, text.c_str());
}

void LevelTimeUp(void*) { Redraw(); }

}  // namespace

void ShowPrompt(PromptState state) {
    if (state == promptShown) return;
    promptShown = state;
    Redraw();
}

void ShowControllerConnected(bool connected) {
    if (connected == controllerShown) return;
    controllerShown = connected;
    Redraw();
}

void ShowSoundLevel(SoundLevel level) {
    levelShown = level;
    levelShownUntil = emscripten_get_now() + kLevelShown;
    Redraw();
    emscripten_set_timeout(LevelTimeUp, kLevelShown, nullptr);
}

void ShowLaps(const RaceResult& shownRace, const RaceRecords& playerRecords) {
    race = &shownRace;
    records = playerRecords;
    if (BesideLines() != besideShown || WatchingNow() != watchingShown) Redraw();
}
