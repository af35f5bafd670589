// The HUD panel with its numbers, the panorama and the bottom strip.
#include "track/hud.h"

#include "cars/player_car.h"
#include "gfx/back_buffer.h"
#include "core/game_globals.h"
#include "core/screen_layout.h"
#include "track/track.h"

namespace {

constexpr int32_t kShownSpeedPerUnit = 4;

// The panorama scrolled by panoramaScroll, wrapping around: one copy when
// the frame's width fits before the picture's right end, two otherwise.
void DrawPanorama(const Track& track) {
    const Image& panorama = track.panoramaImage;
    const int32_t frameWidth = globals.bufferWidth;
    const int32_t pw = panorama.width;
    const int32_t ph = panorama.height;
    if (pw <= 0) return;  // nothing loaded, nothing to wrap

    const int32_t scroll = static_cast<int32_t>(track.panoramaScroll);
    int32_t a = scroll % pw;
    if (a < 0) a = a + pw;
    if (a + frameWidth <= pw) {
        CopyBlit(panorama, Rect{a, 0, a + frameWidth, ph}, 0, kPanoramaTop);
    } else {
        CopyBlit(panorama, Rect{a, 0, pw, ph}, 0, kPanoramaTop);
        CopyBlit(panorama, Rect{0, 0, frameWidth - (pw - a), ph}, pw - a, kPanoramaTop);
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

}  // namespace

void DrawHud(const Track& track) {
    const PlayerCar& car = *globals.playerCar;
    CopyBlit(track.hudPanelImage, track.hudPanelRect, 0, 0);

    char text[12] = {};
    FormatNumber(text, track.minutes, 2);
    DrawDigits(track, text, kMinutesPlace.x, kMinutesPlace.y);
    FormatNumber(text, track.seconds, 2);
    DrawDigits(track, text, kSecondsPlace.x, kSecondsPlace.y);
    // The field: the player and the 32 rivals.
    DrawDigits(track, "33", kFieldSizePlace.x, kFieldSizePlace.y);
    FormatNumber(text, car.carsAhead + 1, 2);
    DrawDigits(track, text, kPositionPlace.x, kPositionPlace.y);
    // The car rolling back shows 000: the digit strip has no minus sign.
    const int32_t shownSpeed = car.speed >= 0 ? kShownSpeedPerUnit * car.speed : 0;
    FormatNumber(text, shownSpeed, 3);
    DrawDigits(track, text, kSpeedPlace.x, kSpeedPlace.y);

    DrawPanorama(track);
}

void DrawDigits(const Track& track, const char* text, int32_t x, int32_t y) {
    for (const char* c = text; *c != '\0'; ++c) {
        const uint8_t d = static_cast<uint8_t>(*c - 48);
        if (d >= kDigits) continue;  // the digit strip holds only 0 to 9
        const int32_t left = track.fontEdges[d];
        const int32_t right = track.fontEdges[d + 1];
        CopyBlit(track.fontImage, Rect{left, 0, right, kDigitHeight}, x, y);
        x = x + right - left;
    }
}

void DrawDashboard(const Track& track) {
    KeyedBlit(track.gaugeImage, track.gaugeRect, track.gaugeX, track.gaugeY);
    CopyBlit(track.dashboardImage, track.dashboardRect, 0, track.dashboardY);
}
