#pragma once
// The player's car: its pictures, where it is drawn and its driving state.
#include <cstdint>

#include "gfx/back_buffer.h"
#include "gfx/image.h"

// Two animation sets of five steering frames each: slot 5 x set + frame,
// the frame from 0 (hard left) to 4 (hard right).
inline constexpr int32_t kSteeringFrames = 5;
inline constexpr int32_t kAnimationSets = 2;
inline constexpr int32_t kPlayerFrames = kAnimationSets * kSteeringFrames;
// Picture ids in slot order.
inline constexpr int32_t kPlayerPictureIds[kPlayerFrames] = {110, 108, 105, 112, 114, 111, 109, 106, 113, 107};

struct PlayerCar {
    Image frames[kPlayerFrames];
    Rect drawRect;
    int16_t screenX;
    int16_t screenY;
    uint32_t position;
    int16_t lateral;
    int8_t speed;
    int8_t slide;
    int8_t bounce;
    uint8_t carsAhead;
};

void ConstructPlayerCar(PlayerCar& car);
bool LoadPlayerCar(PlayerCar& car);
void ReleasePlayerCar(PlayerCar& car);
