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

struct GameGlobals {
    int32_t keySteerLeft = VK_LEFT;
    int32_t keySteerRight = VK_RIGHT;
    int32_t keyAccelerate = VK_UP;
    bool titleMode = true;
    uint32_t lastTick = 0;
    HINSTANCE instance = nullptr;
    HWND window = nullptr;
    int32_t screenWidth = 0;
    int32_t screenHeight = 0;
    int32_t screenPitch = 0;
    int32_t bufferWidth = 0;
    int32_t bufferHeight = 0;
    uint16_t* backBuffer = nullptr;
    Track* trackObject = nullptr;
    PlayerCar* playerCar = nullptr;
    RivalField* rivalField = nullptr;
    FMUSIC_MODULE* music = nullptr;
    Image* titleImage = nullptr;
    uint32_t msAccumulator = 0;

    // The track's lookup tables and counts, filled by the Track's construction.
    uint8_t RowScaleTable[kNearestRoadRow + 1] = {};
    uint8_t DepthTable[kDeepestDistance + 1] = {};
    CurvePoint CurveList[kCurveListCapacity] = {};
    StripeColorSet StripeColors = {};
    uint32_t curveCount = 0;
    int32_t sceneryCount = 0;

    int32_t frameParity = 0;
    uint8_t rivalCount = 0;

    // Set by the first race frame once it has taken lastTick from the tick
    // count, so that the race clock starts when the race does.
    bool raceClockStarted = false;
};

extern GameGlobals globals;

// Puts the record back to its program-start values, for the tools and tests
// that run the game more than once in one process.
void ResetGameGlobals();
