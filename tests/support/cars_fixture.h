#pragma once
// A race in a test: a fresh game with a constructed Track (its tables built),
// a PlayerCar standing at the start and a RivalField whose 32 records are
// parked far ahead, out of sight and out of reach, until a test places the
// rivals it needs. Pictures are Images made in the test.
#include <cstdint>
#include <memory>
#include <vector>

#include "cars/player_car.h"
#include "cars/rival_field.h"
#include "gfx/image.h"
#include "tests/support/game_fixture.h"
#include "track/track.h"

class CarsFixture : public GameFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Every rival far ahead of `playerPosition` (beyond every window),
    // keeping its line, at lateral 0.
    void ParkRivals(uint32_t playerPosition);
    // A rival at `ahead` units from the player (signed), with that lateral,
    // speed and mode.
    void PlaceRival(int32_t index, int32_t ahead, int16_t lateral, uint8_t speed = 0, uint8_t mode = 0);

    // A width x height Image of one colour, owned by the fixture.
    Image SolidImage(int32_t width, int32_t height, uint16_t colour);

    std::unique_ptr<Track> track;
    std::unique_ptr<PlayerCar> car;
    std::unique_ptr<RivalField> field;

private:
    std::vector<std::vector<uint16_t>> pixelStore;
};

// Moves the game's random numbers along from their start so that the next
// one has the given parity (0 even, 1 odd).
void SetNextRandomParity(int32_t parity);
