#pragma once
// GameGlobals: the one statically allocated record of the program, which
// every subsystem reads.
#include <cstdint>

#include "core/lookup_tables.h"
#include "port/modmusic.h"
#include "port/wince.h"

struct Image;
struct Track;
struct PlayerCar;
struct RivalField;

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
    // Drawing takes the BackBuffer's rows from RowsToDraw (gfx/drawn_rows.h).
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
};

extern GameGlobals globals;

// Puts the record back to its program-start values, for the tools and tests
// that run the game more than once in one process.
void ResetGameGlobals();
