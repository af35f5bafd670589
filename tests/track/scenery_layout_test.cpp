// The scenery layout of the lap and the loading of the track's pictures.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "core/game_globals.h"
#include "port/resources.h"
#include "tests/support/resources_without.h"
#include "tests/track/track_fixture.h"
#include "track/scenery_layout.h"

namespace {

// Tests that fill the fixture's Track from the game's resources, whole or with one picture taken
// out, and then check the items, pictures and derived values it holds.
class SceneryLayoutTest : public TrackFixture {
protected:
    // The order matters: ReleaseTrack needs the Track, so it runs before the base class takes its
    // own state down.
    void TearDown() override {
        ReleaseTrack(*track);
        TrackFixture::TearDown();
    }

    // Selects the game's resources without one picture.
    void RemovePicture(int32_t id) {
        // Kept in a member because the reduced resources must still be in place when the test
        // calls LoadTrackAssets after this returns.
        without = std::make_unique<ResourcesWithout>("PIC", id);
        // An id that matches no picture would leave the set complete, and the load expected to
        // fail would have no reason to.
        ASSERT_TRUE(without->Removed()) << "picture " << id << " not in the resources";
    }

    // The derived values stay zero after a failed load, whether it stopped at the first strip or
    // lacked only the gauge.
    void ExpectDerivedValuesUnset() {
        EXPECT_EQ(track->gaugeX, 0);
        EXPECT_EQ(track->gaugeY, 0);
        EXPECT_EQ(track->dashboardY, 0);
        for (const Rect* rect : {&track->hudPanelRect, &track->gaugeRect, &track->dashboardRect}) {
            EXPECT_EQ(rect->right, 0);
            EXPECT_EQ(rect->bottom, 0);
        }
    }

    std::unique_ptr<ResourcesWithout> without;
};

TEST_F(SceneryLayoutTest, LapCarries506ItemsInIncreasingOrder) {
    LoadTrackAssets(*track);
    ASSERT_EQ(globals.sceneryCount, 506);
    const SceneryItem& first = track->scenery[0];
    EXPECT_EQ(first.kind, 1);
    EXPECT_EQ(first.side, -1);
    EXPECT_EQ(first.position, 50u);
    const SceneryItem& last = track->scenery[505];
    EXPECT_EQ(last.kind, 0);
    EXPECT_EQ(last.side, -1);
    EXPECT_EQ(last.position, 53980u);
    // Strictly less, so two items sharing a position fail as well as two out of order.
    for (int32_t i = 1; i < 506; ++i) {
        EXPECT_LT(track->scenery[i - 1].position, track->scenery[i].position) << "item " << i;
    }
}

TEST_F(SceneryLayoutTest, RowsEndOneStepBeforeTheirEnd) {
    LoadTrackAssets(*track);
    // Rows 1 to 7 hold 7 + 10 + 16 + 7 + 21 + 21 + 16 = 98 items, so row 8
    // starts at index 98: 10050, 10130, 10210, and not 10290.
    EXPECT_EQ(track->scenery[98].position, 10050u);
    EXPECT_EQ(track->scenery[100].position, 10210u);
    EXPECT_EQ(track->scenery[100].kind, 3);
    EXPECT_EQ(track->scenery[101].position, 10500u);
    // Row 29 ends at 50160 and row 30 starts at 50300.
    int32_t at50160 = -1;
    // Finds the item by position, not by a fixed index. The -1 start value lets the assertion
    // below stop the test before at50160 - 24 would index ahead of the array.
    for (int32_t i = 0; i < 506; ++i) {
        if (track->scenery[i].position == 50160u) at50160 = i;
    }
    ASSERT_GE(at50160, 0);
    EXPECT_EQ(track->scenery[at50160].kind, 2);
    // 24 items back is 48000: 2160 units in 24 steps, 90 each.
    EXPECT_EQ(track->scenery[at50160 - 24].position, 48000u);
    EXPECT_EQ(track->scenery[at50160 + 1].position, 50300u);
    EXPECT_EQ(track->scenery[at50160 + 1].kind, 1);
}

TEST_F(SceneryLayoutTest, CountsPerKindAndSide) {
    LoadTrackAssets(*track);
    int32_t perKind[kSceneryKinds] = {};
    int32_t left = 0, right = 0, both = 0;
    for (int32_t i = 0; i < globals.sceneryCount; ++i) {
        const SceneryItem& item = track->scenery[i];
        // Guards the perKind index on the next line.
        ASSERT_LT(item.kind, 5);
        ++perKind[item.kind];
        if (item.side < 0) ++left;
        if (item.side > 0) ++right;
        if (item.side == 0) ++both;
        // Right-pointing chevrons stand on the left, left-pointing ones on the right.
        if (item.kind == 3) {
            EXPECT_EQ(item.side, -1);
        }
        if (item.kind == 4) {
            EXPECT_EQ(item.side, 1);
        }
    }
    // Both groupings add up to the 506 items: 50 + 48 + 236 + 91 + 81, and 121 + 152 + 233. With
    // the 91 of kind 3 all on the left and the 81 of kind 4 all on the right, kinds 0 to 2 have 30
    // items on the left alone and 71 on the right alone.
    const int32_t expected[kSceneryKinds] = {50, 48, 236, 91, 81};
    for (int32_t kind = 0; kind < kSceneryKinds; ++kind) EXPECT_EQ(perKind[kind], expected[kind]) << "kind " << kind;
    EXPECT_EQ(left, 121);
    EXPECT_EQ(right, 152);
    EXPECT_EQ(both, 233);
}

TEST_F(SceneryLayoutTest, PlaceSceneryAppendsWholeStepsOnly) {
    // PlaceScenery appends at this count, so zero makes it write from slot 0.
    globals.sceneryCount = 0;
    PlaceScenery(*track, 2, 0, 100, 100, 90);  // empty row
    EXPECT_EQ(globals.sceneryCount, 0);
    // 300 units hold three whole steps of 80. A fourth item at 10290 would lie before the end, but
    // its step would run to 10370, past 10350.
    PlaceScenery(*track, 3, -1, 10050, 10350, 80);
    ASSERT_EQ(globals.sceneryCount, 3);
    EXPECT_EQ(track->scenery[2].position, 10210u);
    // Beyond the 600 slots nothing is written.
    PlaceScenery(*track, 1, 1, 0, 1000000, 1);
    // Three slots were taken already, so 597 of the requested items fit.
    EXPECT_EQ(globals.sceneryCount, 600);
}

// The items go into the Track passed in, while their count is kept in the globals whichever Track
// is filled.
TEST_F(SceneryLayoutTest, LaysOutTheTrackItIsGivenNotTheOneInTheGlobals) {
    ASSERT_EQ(globals.trackObject, track.get());
    auto other = std::make_unique<Track>();
    ConstructTrack(*other);
    ASSERT_TRUE(LoadTrackAssets(*other));
    ASSERT_EQ(globals.sceneryCount, 506);
    EXPECT_EQ(other->scenery[0].position, 50u);
    EXPECT_EQ(other->scenery[505].position, 53980u);
    int32_t placedInGlobalTrack = 0;
    // A nonzero position marks a filled slot; this works because the lap's first item is at 50,
    // not 0.
    for (const SceneryItem& item : track->scenery) placedInGlobalTrack += item.position != 0;
    EXPECT_EQ(placedInGlobalTrack, 0);
    // TearDown releases only the fixture's own Track.
    ReleaseTrack(*other);
}

TEST_F(SceneryLayoutTest, LoadedAssetsAndDerivedValues) {
    ASSERT_TRUE(LoadTrackAssets(*track));
    EXPECT_EQ(track->fontImage.width, 98);
    EXPECT_EQ(track->fontImage.height, 14);
    EXPECT_EQ(track->panoramaImage.width, 640);
    EXPECT_EQ(track->hudPanelRect.right, 320);
    EXPECT_EQ(track->hudPanelRect.bottom, 62);
    // The strip and gauge sit against the frame's bottom right: 240 - 13 = 227, 320 - 65 = 255 and
    // 227 - 6 = 221.
    EXPECT_EQ(track->dashboardY, 227);
    EXPECT_EQ(track->dashboardRect.right, 320);
    EXPECT_EQ(track->dashboardRect.bottom, 13);
    EXPECT_EQ(track->gaugeX, 255);
    EXPECT_EQ(track->gaugeY, 221);
    EXPECT_EQ(track->gaugeRect.right, 65);
    EXPECT_EQ(track->gaugeRect.bottom, 6);
    // Index 0 of each strip is the smallest picture: the 1 x 3 tree.
    const SpriteStrip& trees = track->sceneryStrips[2];
    // Must hold before images[12] is read.
    ASSERT_EQ(trees.count, 13);
    EXPECT_EQ(trees.images[0].width, 1);
    EXPECT_EQ(trees.images[0].height, 3);
    EXPECT_EQ(trees.images[12].width, 34);
    EXPECT_EQ(trees.images[12].height, 90);
}

TEST_F(SceneryLayoutTest, MissingGaugePictureFailsAfterEverythingElseLoaded) {
    RemovePicture(116);
    EXPECT_FALSE(LoadTrackAssets(*track));
    // The layout doesn't depend on the pictures, so it is complete even when loading fails.
    EXPECT_EQ(globals.sceneryCount, 506);
    for (const SpriteStrip& strip : track->sceneryStrips) EXPECT_NE(strip.images, nullptr);
    EXPECT_NE(track->fontImage.pixels, nullptr);
    EXPECT_NE(track->hudPanelImage.pixels, nullptr);
    EXPECT_NE(track->panoramaImage.pixels, nullptr);
    EXPECT_NE(track->dashboardImage.pixels, nullptr);
    EXPECT_EQ(track->gaugeImage.pixels, nullptr);
    ExpectDerivedValuesUnset();
}

TEST_F(SceneryLayoutTest, MissingStripPictureStopsTheLoading) {
    RemovePicture(150);
    EXPECT_FALSE(LoadTrackAssets(*track));
    // Picture 150 belongs to strip 0, yet the items are already laid out when its loading fails.
    EXPECT_EQ(globals.sceneryCount, 506);
    // Strip 0 keeps what it loaded; nothing after it is attempted.
    EXPECT_NE(track->sceneryStrips[0].images, nullptr);
    for (int32_t kind = 1; kind < kSceneryKinds; ++kind) EXPECT_EQ(track->sceneryStrips[kind].images, nullptr) << kind;
    for (const Image* image : {&track->fontImage, &track->hudPanelImage, &track->panoramaImage, &track->dashboardImage,
                               &track->gaugeImage}) {
        EXPECT_EQ(image->pixels, nullptr);
        EXPECT_EQ(image->width, 0);
    }
    ExpectDerivedValuesUnset();
    // The fixture's TearDown releases this partly loaded Track.
}

}  // namespace
