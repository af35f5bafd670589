// The driving model. All state is small fixed-width integers: every result is
// worked out in 32-bit integers and stored truncated to its field. The one
// speed-dependent steering factor is single precision.
#include "cars/driving.h"

#include <cstdint>
#include <cstdlib>

#include "cars/player_car.h"
#include "cars/rival_field.h"
#include "core/game_globals.h"
#include "core/game_random.h"
#include "track/road.h"
#include "track/track.h"

namespace {

constexpr int32_t kTopSpeed = 38;
// Accelerating off the road above this speed costs 2.
constexpr int32_t kOffRoadSpeed = 19;
constexpr int32_t kOffRoadLoss = 2;
// Steering factor per unit of speed: the float nearest 4/38, so that the
// factor reaches 1 just above speed 9.
constexpr float kSteerPerSpeed = 4.0f / 38.0f;
constexpr float kFullSteer = 1.0f;
constexpr int32_t kSlideLimit = 20;
constexpr int32_t kSlideDecay = 4;
constexpr int32_t kCollisionAhead = 40;
constexpr int32_t kCollisionSideways = 60;
constexpr int32_t kCollisionSpeedLoss = 20;
constexpr int32_t kCollisionKick = 35;
// The sideways position is 16 bits: a car held off the road long enough stops
// at the edge of that range instead of wrapping round to the other side.
constexpr int32_t kLateralMin = INT16_MIN;
constexpr int32_t kLateralMax = INT16_MAX;

void UpdateSpeed(PlayerCar& car, int8_t accelerate) {
    if (accelerate != 0) {
        int32_t speed = car.speed + accelerate;
        if (speed > kTopSpeed) speed = kTopSpeed;
        car.speed = static_cast<int8_t>(speed);
        // Off the road (as the car stood after the last frame) the speed
        // falls toward 19.
        if (IsOffRoad(car.lateral) && car.speed > kOffRoadSpeed) {
            car.speed = static_cast<int8_t>(car.speed - kOffRoadLoss);
        }
    } else {
        // Coasting: one unit toward 0.
        if (car.speed > 0) car.speed = static_cast<int8_t>(car.speed - 1);
        if (car.speed < 0) car.speed = static_cast<int8_t>(car.speed + 1);
    }
}

// Negative at negative speeds and not capped there, so rolling backwards
// steers the other way, and harder.
float SteeringFactor(int8_t speed) {
    const float factor = static_cast<float>(speed) * kSteerPerSpeed;
    return factor > kFullSteer ? kFullSteer : factor;
}

void UpdateSlide(PlayerCar& car, int8_t steerAmount) {
    if (steerAmount != 0) {
        // Steering against the slide starts again from 0.
        if ((car.slide < 0) != (steerAmount < 0)) car.slide = 0;
        int32_t slide = car.slide + steerAmount;
        if (slide > kSlideLimit) slide = kSlideLimit;
        if (slide < -kSlideLimit) slide = -kSlideLimit;
        car.slide = static_cast<int8_t>(slide);
    } else if (car.slide >= -(kSlideDecay - 1) && car.slide <= kSlideDecay - 1) {
        car.slide = 0;
    } else if (car.slide >= kSlideDecay) {
        car.slide = static_cast<int8_t>(car.slide - kSlideDecay);
    } else {
        car.slide = static_cast<int8_t>(car.slide + kSlideDecay);
    }
}

void HandleCollision(PlayerCar& car) {
    if (FindCollidingRival(car) != -1) {
        car.speed = static_cast<int8_t>(car.speed - kCollisionSpeedLoss);
        // The side of the kick comes from the game's random numbers.
        if (GameRandom() % 2 == 0) {
            car.bounce = static_cast<int8_t>(kCollisionKick);
            car.slide = static_cast<int8_t>(car.slide - kCollisionKick);
        } else {
            car.bounce = static_cast<int8_t>(-kCollisionKick);
            car.slide = static_cast<int8_t>(car.slide + kCollisionKick);
        }
        return;
    }
    // Without a collision the kick is taken back one unit per frame.
    if (car.bounce < 0) {
        car.bounce = static_cast<int8_t>(car.bounce + 1);
        car.slide = static_cast<int8_t>(car.slide - 1);
    }
    if (car.bounce > 0) {
        car.bounce = static_cast<int8_t>(car.bounce - 1);
        car.slide = static_cast<int8_t>(car.slide + 1);
    }
}

uint8_t CountCarsAhead(const PlayerCar& car) {
    const RivalField& field = *globals.rivalField;
    int32_t ahead = kRivalCount;
    for (int32_t i = 0; i < kRivalCount; ++i) {
        if (field.rivals[i].position < car.position) --ahead;
    }
    return static_cast<uint8_t>(ahead);
}

}  // namespace

bool IsOffRoad(int16_t lateral) { return lateral < -kRoadEdge || lateral > kRoadEdge; }

void UpdatePlayerCar(PlayerCar& car, int8_t steer, int8_t accelerate) {
    UpdateSpeed(car, accelerate);

    const float factor = SteeringFactor(car.speed);
    const float steerProduct = static_cast<float>(steer) * factor;
    const int8_t steerAmount = static_cast<int8_t>(static_cast<int32_t>(steerProduct));
    // The previous frame's curveTotal: the race frame runs UpdateCurve after this step.
    // Whole quarters, truncated toward zero (-5 / 4 is -1): a bend of -3 to 3 pushes nothing.
    const float driftProduct = static_cast<float>(globals.trackObject->curveTotal / 4) * factor;
    const int32_t drift = static_cast<int32_t>(driftProduct);

    UpdateSlide(car, steerAmount);
    HandleCollision(car);

    car.position += static_cast<uint32_t>(static_cast<int32_t>(car.speed));
    int32_t lateral = car.lateral + car.slide - drift;
    if (lateral > kLateralMax) lateral = kLateralMax;
    if (lateral < kLateralMin) lateral = kLateralMin;
    car.lateral = static_cast<int16_t>(lateral);
    car.carsAhead = CountCarsAhead(car);
}

int32_t FindCollidingRival(const PlayerCar& car) {
    const RivalField& field = *globals.rivalField;
    for (int32_t i = 0; i < kRivalCount; ++i) {
        const Rival& rival = field.rivals[i];
        const int32_t ahead = static_cast<int32_t>(rival.position - car.position);
        const int32_t sideways = std::abs(rival.lateral - car.lateral);
        if (ahead >= 0 && ahead <= kCollisionAhead && sideways < kCollisionSideways) return i;
    }
    return -1;
}
