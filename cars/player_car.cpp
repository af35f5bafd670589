// The player's car: construction, its ten pictures and their release.
#include "cars/player_car.h"

#include "core/game_globals.h"
#include "gfx/pic_decoder.h"

namespace {

// The car stands this many rows above the bottom of the frame.
constexpr int32_t kBottomMargin = 20;

}  // namespace

PlayerView ViewOfPlayer(const PlayerCar& car) {
    return PlayerView{car.position, car.lateral, car.speed, car.carsAhead};
}

void ConstructPlayerCar(PlayerCar& car) { car = PlayerCar{}; }

bool LoadPlayerCar(PlayerCar& car) {
    bool allLoaded = true;
    for (int32_t slot = 0; slot < kPlayerFrames; ++slot) {
        if (!LoadPicture(car.frames[slot], kPlayerPictureIds[slot])) allLoaded = false;
    }
    if (!allLoaded) return false;

    // Every frame has the size of slot 0.
    const int32_t width = car.frames[0].width;
    const int32_t height = car.frames[0].height;
    car.drawRect = Rect{0, 0, width, height};
    car.screenX = static_cast<int16_t>((globals.bufferWidth - width) / 2);
    car.screenY = static_cast<int16_t>(globals.bufferHeight - height - kBottomMargin);
    return true;
}

void ReleasePlayerCar(PlayerCar& car) {
    for (int32_t slot = kPlayerFrames - 1; slot >= 0; --slot) ReleaseImage(car.frames[slot]);
}
