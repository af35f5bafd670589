#pragma once
// A constructed Track stored in globals.trackObject, the player as the
// track sees it (at the start), and pictures made in memory for the drawing
// tests (owned by the fixture, never by the Track).
#include <cstdint>
#include <memory>
#include <vector>

#include "gfx/image.h"
#include "tests/support/game_fixture.h"
#include "track/player_view.h"
#include "track/track.h"

// A picture whose pixels live in the test.
struct TestPicture {
    std::vector<uint16_t> pixels;
    Image image;
};

class TrackFixture : public GameFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // A width x height picture filled with one value.
    Image& MakePicture(int32_t width, int32_t height, uint16_t value);
    // Fills every scenery strip with pictures of the game's sizes (from the
    // picture table), picture id n filled with the value PictureValue(n).
    void MakeSceneryStrips();
    static uint16_t PictureValue(int32_t id) { return static_cast<uint16_t>(0x1000 + id); }

    std::unique_ptr<Track> track;
    PlayerView player{};

private:
    std::vector<std::unique_ptr<TestPicture>> pictures;
    std::vector<std::unique_ptr<Image[]>> stripImages;
};
