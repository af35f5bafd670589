#pragma once
// GameGlobals: the one statically allocated record of the program, which
// every subsystem reads.
#include <cstdint>

#include "core/lookup_tables.h"
#include "platform/modmusic.h"
#include "platform/wince.h"

struct Image;
struct Track;
struct PlayerCar;
struct RivalField;

// The numbers the HUD writes on its panel.
inline constexpr int32_t kHudNumbers = 5;

// The longest text of a HUD number, with its terminating zero.
inline constexpr int32_t kHudNumberText = 12;

// What the HUD last left in the BackBuffer's top rows (track/hud.cpp): the
// BackBuffer, the panel picture and the part of it drawn (its Rect), the
// digit strip, the text of each number and the column after its last digit,
// and the panorama picture with the column of it shown at the frame's left
// edge.
struct ShownHud {
    const uint16_t* buffer = nullptr;
    const uint16_t* pixels = nullptr;
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
    const uint16_t* font = nullptr;
    char numberTexts[kHudNumbers][kHudNumberText] = {};
    int32_t numberEnds[kHudNumbers] = {};
    const uint16_t* panorama = nullptr;
    int32_t panoramaLeft = 0;
};

struct GameGlobals {
    // The key codes, from the display's default keys (shell/win_main.cpp).
    int32_t keySteerLeft = VK_LEFT;
    int32_t keySteerRight = VK_RIGHT;
    int32_t keyAccelerate = VK_UP;
    // Title or race: the first tap ends the title (shell/game_window.cpp).
    bool titleMode = true;
    // The race clock's last tick count read (shell/race_frame.cpp).
    uint32_t lastTick = 0;
    // The program instance (shell/win_main.cpp) and its window (shell/game_window.cpp).
    HINSTANCE instance = nullptr;
    HWND window = nullptr;
    // The display's and the BackBuffer's sizes (shell/display_setup.cpp).
    int32_t screenWidth = 0;
    int32_t screenHeight = 0;
    int32_t screenPitch = 0;
    int32_t bufferWidth = 0;
    int32_t bufferHeight = 0;
    // The BackBuffer and the three game objects, made at start-up
    // (shell/win_main.cpp) and freed at shutdown (shell/shutdown.cpp).
    uint16_t* backBuffer = nullptr;
    Track* trackObject = nullptr;
    PlayerCar* playerCar = nullptr;
    RivalField* rivalField = nullptr;
    // The song, loaded by the first tap (shell/music.cpp).
    FMUSIC_MODULE* music = nullptr;
    // The title picture, loaded at start-up (shell/win_main.cpp) and released
    // by the first tap (shell/game_window.cpp).
    Image* titleImage = nullptr;
    // Milliseconds gathered towards the race clock's next second (shell/race_frame.cpp).
    uint32_t msAccumulator = 0;

    // The track's lookup tables and counts, filled by the Track's construction
    // (track/tables.cpp, track/scenery_layout.cpp).
    uint8_t RowScaleTable[kNearestRoadRow + 1] = {};
    uint8_t DepthTable[kDeepestDistance + 1] = {};
    CurvePoint CurveList[kCurveListCapacity] = {};
    StripeColorSet StripeColors = {};
    uint32_t curveCount = 0;
    int32_t sceneryCount = 0;

    // Flips at every drawing of the player's car (cars/player_drawing.cpp).
    int32_t frameParity = 0;
    // Rivals placed so far by the field's loading (cars/rival_field.cpp).
    uint8_t rivalCount = 0;

    // Set by the first race frame once it has taken lastTick from the tick
    // count, so that the race clock starts when the race does (shell/race_frame.cpp).
    bool raceClockStarted = false;

    // The topmost BackBuffer row drawn since the HUD finished drawing
    // (gfx/drawn_rows.h); row 0 while the BackBuffer's contents are unknown.
    int32_t topRowDrawn = 0;
    ShownHud shownHud;
    // One bit for each band of BackBuffer rows drawn since the last frame
    // was presented (gfx/drawn_rows.h); all of them while what the display
    // shows is unknown.
    uint64_t rowBandsToPresent = ~uint64_t{0};
};

extern GameGlobals globals;

// Puts the record back to its program-start values, for the tools and tests
// that run the game more than once in one process.
void ResetGameGlobals();
