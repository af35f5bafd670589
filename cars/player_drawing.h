#pragma once
// Drawing of the player's car: the picture follows the sideways velocity and
// the distance travelled, and shakes off the road at speed.
#include <cstdint>

struct PlayerCar;

// The steering frame 0 (hard left) .. 4 (hard right) for a slide.
int32_t SteeringFrame(int8_t slide);
// The frames slot (5 x animation set + steering frame) for the car's state.
int32_t PlayerFrameSlot(const PlayerCar& car);
// Toggles globals.frameParity and draws the car keyed into the BackBuffer.
void DrawPlayerCar(const PlayerCar& car);
