// The race frame: every update first, then the picture from back to front,
// then the display. The race clock follows the tick count; everything else
// moves by frames.
#include "shell/race_frame.h"

#include "cars/driving.h"
#include "cars/player_car.h"
#include "cars/player_drawing.h"
#include "cars/rival_behaviour.h"
#include "cars/rival_drawing.h"
#include "cars/rival_field.h"
#include "core/game_globals.h"
#include "gfx/back_buffer.h"
#include "port/wince.h"
#include "track/curve.h"
#include "track/hud.h"
#include "track/player_view.h"
#include "track/road.h"
#include "track/scenery.h"
#include "track/track.h"

namespace {

constexpr uint16_t kKeyDown = 0x8000;
constexpr int8_t kSteerAmount = 2;
constexpr uint32_t kMillisecondsPerSecond = 1000;
constexpr uint8_t kSecondsPerMinute = 60;

bool KeyIsDown(int32_t virtualKey) { return (static_cast<uint16_t>(GetAsyncKeyState(virtualKey)) & kKeyDown) != 0; }

}  // namespace

RaceKeys SampleRaceKeys() {
    RaceKeys keys{0, 0};
    if (KeyIsDown(globals.keySteerLeft)) keys.steer = -kSteerAmount;
    if (KeyIsDown(globals.keySteerRight)) keys.steer = kSteerAmount;
    keys.accelerate = KeyIsDown(globals.keyAccelerate) ? 1 : 0;
    return keys;
}

void RunRaceClock() {
    // Time on the title screen does not count.
    if (!globals.raceClockStarted) {
        globals.lastTick = GetTickCount();
        globals.raceClockStarted = true;
    }
    // The second is added on the frame after 1000 ms have gathered; the
    // excess is dropped, but the time since the last read is not, because
    // lastTick stays as it is on this frame.
    if (globals.msAccumulator >= kMillisecondsPerSecond) {
        AdvanceRaceClock(*globals.trackObject);
        globals.msAccumulator = 0;
        return;
    }
    const uint32_t now = GetTickCount();
    if (now != globals.lastTick) {
        // Unsigned: the wrap of the tick count is harmless.
        globals.msAccumulator += now - globals.lastTick;
        globals.lastTick = now;
    }
}

void AdvanceRaceClock(Track& track) {
    track.seconds = static_cast<uint8_t>(track.seconds + 1);
    if (track.seconds >= kSecondsPerMinute) {
        track.minutes = static_cast<uint8_t>(track.minutes + 1);
        track.seconds = 0;
    }
}

void RunRaceFrame() {
    Track& track = *globals.trackObject;
    PlayerCar& car = *globals.playerCar;
    RivalField& field = *globals.rivalField;

    const RaceKeys keys = SampleRaceKeys();
    UpdatePlayerCar(car, keys.steer, keys.accelerate);
    // Nothing moves the player's car again in this frame.
    const PlayerView player = ViewOfPlayer(car);
    UpdateRivals(field);
    UpdateCurve(track, player);
    UpdateSceneryVisibility(track, player);
    RunRaceClock();

    DrawHud(track, player);
    DrawRoad(track, player);
    DrawSceneryList(track, player, track.aheadList);
    DrawRivals(field, field.aheadList);
    DrawPlayerCar(car);
    DrawRivals(field, field.alongsideList);
    DrawSceneryList(track, player, track.passingList);
    DrawDashboard(track);
    PresentFrame();
}
