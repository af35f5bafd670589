#pragma once
// What the track's rules read of the player's car: the race frame hands it
// to them once the car has moved for the frame. The car itself belongs to
// the layer above (cars/), which the track never sees.
#include <cstdint>

struct PlayerView {
    uint32_t position;  // along the race, in track units
    int16_t lateral;    // sideways offset from the road's centre
    int8_t speed;
    uint8_t carsAhead;
};
