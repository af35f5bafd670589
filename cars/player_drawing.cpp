// Drawing of the player's car.
#include "cars/player_drawing.h"

#include "cars/driving.h"
#include "cars/player_car.h"
#include "core/game_globals.h"
#include "gfx/back_buffer.h"

namespace {

// The animation set changes every this many track units travelled.
constexpr uint32_t kAnimationStep = 40;
// Off the road, the car shakes only above this speed.
constexpr int8_t kShakeSpeed = 3;

}  // namespace

int32_t SteeringFrame(int8_t slide) {
    if (slide > 10) return 4;
    if (slide > 5) return 3;
    if (slide < -10) return 0;
    if (slide < -5) return 1;
    return 2;
}

int32_t PlayerFrameSlot(const PlayerCar& car) {
    const uint32_t stepsTravelled = car.position / kAnimationStep;
    const int32_t animationSet = static_cast<int32_t>(stepsTravelled % static_cast<uint32_t>(kAnimationSets));
    return kSteeringFrames * animationSet + SteeringFrame(car.slide);
}

void DrawPlayerCar(const PlayerCar& car) {
    const int32_t slot = PlayerFrameSlot(car);
    // The parity belongs to the drawing: the off-road shake alternates with every draw, on the road or off.
    globals.frameParity = 1 - globals.frameParity;
    const bool shakes = IsOffRoad(car.lateral) && globals.frameParity == 1 && car.speed > kShakeSpeed;
    const int32_t bounceOffset = shakes ? 1 : 0;
    KeyedBlit(car.frames[slot], car.drawRect, car.screenX, car.screenY + bounceOffset);
}
