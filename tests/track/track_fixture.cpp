/*
 * Builds a fresh Track for each test and publishes it in globals.trackObject, where code under
 * test such as CompareSceneryDepth looks it up. Pictures are made in memory and handed to the
 * Track as plain pointers, while the fixture's vectors own them.
 */
#include "tests/track/track_fixture.h"

#include "assets/art/picture_table.h"
#include "core/game_globals.h"
#include "track/scenery_layout.h"

namespace {

const PictureEntry& FindPicture(int32_t id) {
    for (const PictureEntry& entry : kPictureTable) {
        if (entry.id == id) return entry;
    }
    // Records the failure without leaving the function, so a valid entry must still be returned.
    ADD_FAILURE() << "no picture " << id;
    return kPictureTable[0];
}

}  // namespace

void TrackFixture::SetUp() {
    GameFixture::SetUp();
    track = std::make_unique<Track>();
    // Comes after the base SetUp because construction also fills tables in globals.
    ConstructTrack(*track);
    globals.trackObject = track.get();
}

void TrackFixture::TearDown() {
    // Cleared before the fixture destroys the Track, so the pointer does not dangle.
    globals.trackObject = nullptr;
    GameFixture::TearDown();
}

Image& TrackFixture::MakePicture(int32_t width, int32_t height, uint16_t value) {
    auto picture = std::make_unique<TestPicture>();
    picture->pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), value);
    picture->image.width = width;
    picture->image.height = height;
    picture->image.pixels = picture->pixels.data();
    // Each picture has its own allocation, so the returned reference stays valid when the vector
    // grows.
    pictures.push_back(std::move(picture));
    return pictures.back()->image;
}

void TrackFixture::MakeSceneryStrips() {
    for (int32_t kind = 0; kind < kSceneryKinds; ++kind) {
        const SceneryStripPictures& strip = kSceneryStripPictures[kind];
        auto images = std::make_unique<Image[]>(strip.count);
        for (int32_t i = 0; i < strip.count; ++i) {
            // Reverses the ids so that index 0 is the smallest picture: for the 13 trees, 0 gives
            // 167 and 12 gives 155.
            const int32_t id = strip.firstId + strip.count - 1 - i;
            const PictureEntry& entry = FindPicture(id);
            images[i] = MakePicture(entry.width, entry.height, PictureValue(id));
        }
        // The pointer is taken before the array moves into stripImages, which keeps it alive.
        track->sceneryStrips[kind].images = images.get();
        track->sceneryStrips[kind].count = strip.count;
        stripImages.push_back(std::move(images));
    }
}
