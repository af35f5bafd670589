#pragma once
// The player's car: its pictures, where it is drawn and its driving state.
#include <cstdint>

#include "gfx/back_buffer.h"
#include "gfx/image.h"

struct PlayerCar {
    Image frames[10];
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
