#pragma once
// The player's driving step: speed, steering, the bend's drift, collisions
// with the rivals, the move and the count of rivals not behind the car.
#include <cstdint>

struct PlayerCar;

// Off the road beyond the outer kerb edges at +-226.
bool IsOffRoad(int16_t lateral);
// One frame of driving. steer is -2, 0 or +2; a non-zero accelerate amount is
// added to the speed as it is.
void UpdatePlayerCar(PlayerCar& car, int8_t steer, int8_t accelerate);
// The lowest rival index touching the car (0 to 40 ahead, less than 60 to
// the side), or -1.
int32_t FindCollidingRival(const PlayerCar& car);
