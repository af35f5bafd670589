/*
 * Sets up a race on top of the fresh game. The globals point at objects the fixture owns, so
 * teardown clears them before the base resets the game. Rivals are placed from the car's current
 * position, so a test that moves the car does so first.
 */
#include "tests/support/cars_fixture.h"

#include "core/game_random.h"

void CarsFixture::SetUp() {
    GameFixture::SetUp();
    track = std::make_unique<Track>();
    car = std::make_unique<PlayerCar>();
    field = std::make_unique<RivalField>();
    ConstructTrack(*track);
    ConstructPlayerCar(*car);
    ConstructRivalField(*field);
    globals.trackObject = track.get();
    globals.playerCar = car.get();
    globals.rivalField = field.get();
    ParkRivals(0);
}

void CarsFixture::TearDown() {
    globals.trackObject = nullptr;
    globals.playerCar = nullptr;
    globals.rivalField = nullptr;
    GameFixture::TearDown();
}

void CarsFixture::ParkRivals(uint32_t playerPosition) {
    for (Rival& rival : field->rivals) rival = Rival{0, playerPosition + 100000u, 0, 0, 0xFFFF};
}

void CarsFixture::PlaceRival(int32_t index, int32_t ahead, int16_t lateral, uint8_t speed, uint8_t mode) {
    Rival& rival = field->rivals[index];
    rival.position = car->position + static_cast<uint32_t>(ahead);
    rival.lateral = lateral;
    rival.speed = speed;
    rival.mode = mode;
}

Image CarsFixture::SolidImage(int32_t width, int32_t height, uint16_t colour) {
    // Each image has its own inner vector, whose pixels stay where they are when pixelStore grows.
    pixelStore.emplace_back(static_cast<size_t>(width) * static_cast<size_t>(height), colour);
    Image image;
    image.width = width;
    image.height = height;
    image.pixels = pixelStore.back().data();
    return image;
}

// Counts the draws before the first match, then resets and discards that many: if the draws start
// even, even, odd, parity 1 discards two.
void SetNextRandomParity(int32_t parity) {
    ResetGameRandom();
    int32_t before = 0;
    while (GameRandom() % 2 != parity) ++before;
    ResetGameRandom();
    for (int32_t i = 0; i < before; ++i) GameRandom();
}
