#pragma once
// The player's car: its pictures, where it is drawn and its driving state.
#include <cstdint>

#include "core/resource_ids.h"
#include "gfx/back_buffer.h"
#include "gfx/image.h"
#include "track/player_view.h"

// The frames in slot order (kPlayerPictureIds, core/resource_ids.h).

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

// What the track reads of the car.
PlayerView ViewOfPlayer(const PlayerCar& car);

void ConstructPlayerCar(PlayerCar& car);
bool LoadPlayerCar(PlayerCar& car);
void ReleasePlayerCar(PlayerCar& car);
