// The HUD panel with its numbers, the panorama and the bottom strip.
#include "track/hud.h"

#include <algorithm>
#include <cstring>

#include "core/game_globals.h"
#include "core/screen_layout.h"
#include "gfx/back_buffer.h"
#include "gfx/drawn_rows.h"
#include "track/player_view.h"
#include "track/track.h"

namespace {

constexpr int32_t kShownSpeedPerUnit = 4;

// The numbers the HUD writes on its panel, and the longest text of one with
// its terminating zero.
constexpr int32_t kHudNumbers = 5;
constexpr int32_t kHudNumberText = 12;

// What the HUD last left in the BackBuffer's top rows: the BackBuffer, the
// panel picture and the part of it drawn, the digit strip, the text of each
// number and the column after its last digit, and the panorama picture with
// the column of it shown at the frame's left edge.
struct ShownHud {
    const uint16_t* buffer = nullptr;
    const uint16_t* pixels = nullptr;
    Rect panelRect;
    const uint16_t* font = nullptr;
    char numberTexts[kHudNumbers][kHudNumberText] = {};
    int32_t numberEnds[kHudNumbers] = {};
    const uint16_t* panorama = nullptr;
    int32_t panoramaLeft = 0;
};

ShownHud shownHud;

// The panorama scrolled by panoramaScroll, wrapping around: one copy when
// the frame's width fits before the picture's right end, two otherwise.
// Rows above `intactTop` that still show the same part of the same picture
// are left as they are.
void DrawPanorama(const Track& track, int32_t intactTop) {
    const Image& panorama = track.panoramaImage;
    const int32_t frameWidth = globals.bufferWidth;
    const int32_t pw = panorama.width;
    const int32_t ph = panorama.height;
    if (pw <= 0) return;  // nothing loaded, nothing to wrap

    const int32_t scroll = static_cast<int32_t>(track.panoramaScroll);
    int32_t a = scroll % pw;
    if (a < 0) a = a + pw;
    ShownHud& shown = shownHud;
    int32_t first = 0;
    if (shown.panorama == panorama.pixels && shown.panoramaLeft == a) {
        first = std::clamp(intactTop - kPanoramaTop, 0, ph);
    }
    shown.panorama = panorama.pixels;
    shown.panoramaLeft = a;
    if (a + frameWidth <= pw) {
        CopyBlit(panorama, Rect{a, first, a + frameWidth, ph}, 0, kPanoramaTop + first);
    } else {
        CopyBlit(panorama, Rect{a, first, pw, ph}, 0, kPanoramaTop + first);
        CopyBlit(panorama, Rect{0, first, frameWidth - (pw - a), ph}, pw - a, kPanoramaTop + first);
    }
}

// Writes `value` (0 or more) in decimal with at least `digits` digits,
// leading zeros first, and a terminating zero, as "%0*d" would.
void FormatNumber(char* text, int32_t value, int32_t digits) {
    char reversed[12];
    int32_t count = 0;
    do {
        reversed[count++] = static_cast<char>('0' + value % 10);
        value = value / 10;
    } while (value > 0);
    while (count < digits) reversed[count++] = '0';
    for (int32_t i = 0; i < count; ++i) text[i] = reversed[count - 1 - i];
    text[count] = '\0';
}

// The numbers' places in the order DrawHud writes them.
constexpr DigitsPlace kNumberPlaces[kHudNumbers] = {kMinutesPlace, kSecondsPlace, kFieldSizePlace, kPositionPlace,
                                                    kSpeedPlace};

// True while the BackBuffer holds what the last DrawHud left in the panel
// rows: drawn from this picture and digit strip, and nothing drawn over
// those rows since.
bool PanelStillShown(const Track& track, int32_t intactTop) {
    const ShownHud& shown = shownHud;
    const Rect& rect = track.hudPanelRect;
    return intactTop >= rect.bottom - rect.top && shown.pixels == track.hudPanelImage.pixels &&
           shown.panelRect.left == rect.left && shown.panelRect.top == rect.top &&
           shown.panelRect.right == rect.right && shown.panelRect.bottom == rect.bottom &&
           shown.font == track.fontImage.pixels;
}

// Puts the panel back where the last frame's number `i` covers it, which
// leaves those pixels as a fresh copy of the panel would.
void RestorePanelUnderNumber(const Track& track, int32_t i) {
    const Rect& panel = track.hudPanelRect;
    const int32_t left = kNumberPlaces[i].x;
    const int32_t top = kNumberPlaces[i].y;
    const int32_t right = std::min(shownHud.numberEnds[i], panel.right - panel.left);
    const int32_t bottom = std::min(top + kDigitHeight, panel.bottom - panel.top);
    if (left >= right || top >= bottom) return;
    CopyBlit(track.hudPanelImage, Rect{panel.left + left, panel.top + top, panel.left + right, panel.top + bottom},
             left, top);
}

}  // namespace

// The panel is copied whole only when something may have drawn over it
// since the last frame; otherwise only the numbers whose text changed are
// painted out and written again. The panorama's rows are copied from the
// first one something may have drawn over, all of them when it has
// scrolled. Either way the rows end up the same.
void DrawHud(const Track& track, const PlayerView& player) {
    // Rows above this one are as the last DrawHud left them; none are in a
    // BackBuffer it did not draw.
    ShownHud& shown = shownHud;
    const int32_t intactTop = shown.buffer == globals.backBuffer ? drawnRows.topRowDrawn : 0;
    const bool panelShown = PanelStillShown(track, intactTop);
    if (!panelShown) CopyBlit(track.hudPanelImage, track.hudPanelRect, 0, 0);

    char minutes[kHudNumberText] = {};
    char seconds[kHudNumberText] = {};
    char position[kHudNumberText] = {};
    char speed[kHudNumberText] = {};
    FormatNumber(minutes, track.minutes, 2);
    FormatNumber(seconds, track.seconds, 2);
    FormatNumber(position, player.carsAhead + 1, 2);
    // The car rolling back shows 000: the digit strip has no minus sign.
    const int32_t shownSpeed = player.speed >= 0 ? kShownSpeedPerUnit * player.speed : 0;
    FormatNumber(speed, shownSpeed, 3);
    // "33": the field, the player and the 32 rivals.
    const char* const texts[kHudNumbers] = {minutes, seconds, "33", position, speed};
    for (int32_t i = 0; i < kHudNumbers; ++i) {
        if (panelShown) {
            if (std::strcmp(shown.numberTexts[i], texts[i]) == 0) continue;
            RestorePanelUnderNumber(track, i);
        }
        shown.numberEnds[i] = DrawDigits(track, texts[i], kNumberPlaces[i].x, kNumberPlaces[i].y);
        std::strcpy(shown.numberTexts[i], texts[i]);
    }
    shown.font = track.fontImage.pixels;
    shown.buffer = globals.backBuffer;
    shown.pixels = track.hudPanelImage.pixels;
    shown.panelRect = track.hudPanelRect;

    DrawPanorama(track, intactTop);
    StartWatchingRows();
}

int32_t DrawDigits(const Track& track, const char* text, int32_t x, int32_t y) {
    for (const char* c = text; *c != '\0'; ++c) {
        const uint8_t d = static_cast<uint8_t>(*c - 48);
        if (d >= kDigits) continue;  // the digit strip holds only 0 to 9
        const int32_t left = track.fontEdges[d];
        const int32_t right = track.fontEdges[d + 1];
        CopyBlit(track.fontImage, Rect{left, 0, right, kDigitHeight}, x, y);
        x = x + right - left;
    }
    return x;
}

void ForgetShownHud() { shownHud = ShownHud{}; }

void DrawDashboard(const Track& track) {
    KeyedBlit(track.gaugeImage, track.gaugeRect, track.gaugeX, track.gaugeY);
    CopyBlit(track.dashboardImage, track.dashboardRect, 0, track.dashboardY);
}
