// The rival field: its pictures and the starting line-up.
#include <gtest/gtest.h>

#include "cars/rival_behaviour.h"
#include "tests/support/cars_fixture.h"
#include "tests/support/resources_without.h"

namespace {

class RivalFieldTest : public CarsFixture {
protected:
    void SetUp() override {
        CarsFixture::SetUp();
        ConstructRivalField(*field);
    }
};

// Null pixels mean that no picture is loaded. A terminator in entry 0 is enough to make a list
// empty, so the entries after it are not checked.
TEST_F(RivalFieldTest, ConstructionLeavesEverythingEmptyWithBothListsEnded) {
    for (const Image& image : field->distantSprites) EXPECT_EQ(image.pixels, nullptr);
    for (const Image& image : field->nearSprites) EXPECT_EQ(image.pixels, nullptr);
    for (const Rival& rival : field->rivals) {
        EXPECT_EQ(rival.position, 0u);
        EXPECT_EQ(rival.tint, 0);
    }
    EXPECT_EQ(field->aheadList[0], kRivalListEnd);
    EXPECT_EQ(field->alongsideList[0], kRivalListEnd);
}

TEST_F(RivalFieldTest, LoadingGivesEachPictureItsSizeAndPlacesThe32Rivals) {
    ASSERT_TRUE(LoadRivalField(*field));
    const int32_t distantWidths[kDistantScales] = {6, 8, 10, 12, 14, 18, 22, 24, 30};
    const int32_t distantHeights[kDistantScales] = {3, 4, 6, 7, 8, 10, 13, 15, 18};
    for (int32_t i = 0; i < kDistantScales; ++i) {
        EXPECT_EQ(field->distantSprites[i].width, distantWidths[i]);
        EXPECT_EQ(field->distantSprites[i].height, distantHeights[i]);
    }
    const int32_t nearWidths[kNearScales] = {44, 54, 66, 76};
    const int32_t nearHeights[kNearScales] = {22, 27, 33, 40};
    for (int32_t i = 0; i < kNearScales * kNearViews; ++i) {
        // The three views of a scale share one size: elements 3, 4 and 5 all divide to scale 1,
        // which is 54 x 27.
        EXPECT_EQ(field->nearSprites[i].width, nearWidths[i / kNearViews]);
        EXPECT_EQ(field->nearSprites[i].height, nearHeights[i / kNearViews]);
    }
    EXPECT_EQ(globals.rivalCount, 32);
    EXPECT_EQ(field->aheadList[0], kRivalListEnd);
    EXPECT_EQ(field->alongsideList[0], kRivalListEnd);
    ReleaseRivalField(*field);
}

TEST_F(RivalFieldTest, StartingLayoutHasRivals11And3NearestAndEveryoneAheadOfTheStart) {
    LoadRivalField(*field);
    int32_t nearest = -1;
    int32_t second = -1;
    for (int32_t i = 0; i < kRivalCount; ++i) {
        const uint32_t position = field->rivals[i].position;
        EXPECT_GT(position, 0u);
        EXPECT_GE(field->rivals[i].lateral, -200);
        EXPECT_LE(field->rivals[i].lateral, 200);
        EXPECT_LE(field->rivals[i].mode, 3);
        // The test for -1 comes first, so rivals[-1] is not read. A new nearest rival hands the
        // old one on to second: rival 3 at 70 leads until rival 11 at 60 pushes it down.
        if (nearest == -1 || position < field->rivals[nearest].position) {
            second = nearest;
            nearest = i;
        } else if (second == -1 || position < field->rivals[second].position) {
            second = i;
        }
    }
    EXPECT_EQ(nearest, 11);
    EXPECT_EQ(field->rivals[11].position, 60u);
    EXPECT_EQ(field->rivals[11].lateral, -40);
    EXPECT_EQ(field->rivals[11].speed, 35);
    EXPECT_EQ(second, 3);
    EXPECT_EQ(field->rivals[3].position, 70u);
    EXPECT_EQ(field->rivals[3].tint, 0xFFFF);
    EXPECT_EQ(field->rivals[31].position, 18400u);
    EXPECT_EQ(field->rivals[31].tint, 0x7DAB);
    ReleaseRivalField(*field);
}

TEST_F(RivalFieldTest, RivalsSharingAStartingPositionPartInTheFirstFrame) {
    LoadRivalField(*field);
    ASSERT_EQ(field->rivals[0].position, field->rivals[1].position);
    ASSERT_EQ(field->rivals[10].position, field->rivals[12].position);
    // Rivals 0 and 1 both start at 200, and their speeds of 35 and 26 set them 9 apart after this
    // one update.
    UpdateRivals(*field);
    EXPECT_EQ(field->rivals[0].position, 235u);
    EXPECT_EQ(field->rivals[1].position, 226u);
    EXPECT_GT(field->rivals[12].position, field->rivals[10].position);

    // Rivals 0 and 1 are both in sight ahead, rival 0 listed first.
    int32_t at0 = -1;
    int32_t at1 = -1;
    for (int32_t entry = 0; field->aheadList[entry] != kRivalListEnd; ++entry) {
        if (field->aheadList[entry] == 0) at0 = entry;
        if (field->aheadList[entry] == 1) at1 = entry;
    }
    // An unlisted rival leaves -1, and at0 = -1 would pass the comparison below, so both are ruled
    // out first.
    ASSERT_NE(at0, -1);
    ASSERT_NE(at1, -1);
    EXPECT_LT(at0, at1);
    ReleaseRivalField(*field);
}

TEST_F(RivalFieldTest, AMissingPictureStillLoadsTheOther20AndPlacesAll32) {
    ResourcesWithout missing("PIC", 117);
    EXPECT_FALSE(LoadRivalField(*field));
    for (const Image& image : field->distantSprites) EXPECT_NE(image.pixels, nullptr);
    // Compares two truths for each slot, so it fails both when slot 1 has pixels and when another
    // slot has none.
    for (int32_t i = 0; i < kNearScales * kNearViews; ++i) EXPECT_EQ(field->nearSprites[i].pixels == nullptr, i == 1);
    EXPECT_EQ(globals.rivalCount, 32);
    EXPECT_EQ(field->rivals[11].position, 60u);
    EXPECT_EQ(field->rivals[31].position, 18400u);
    ReleaseRivalField(*field);
}

TEST_F(RivalFieldTest, ConstructingAndLoadingAgainPlacesThe32RivalsAgain) {
    for (int32_t round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        ConstructRivalField(*field);
        // Without the count back at 0, the second load would begin at 32 and find no record left
        // to fill.
        EXPECT_EQ(globals.rivalCount, 0);
        LoadRivalField(*field);
        EXPECT_EQ(globals.rivalCount, 32);
        EXPECT_EQ(field->rivals[0].position, 200u);
        EXPECT_EQ(field->rivals[31].position, 18400u);
        ReleaseRivalField(*field);
    }
}

TEST_F(RivalFieldTest, PlacementsBeyondThe32RecordsAreDropped) {
    // Leaves one free record: the line-up's first rival goes into record 31 and the other 31 find
    // no room. Record 0 therefore keeps the position 0 it got at construction.
    globals.rivalCount = 31;
    LoadRivalField(*field);
    EXPECT_EQ(globals.rivalCount, 32);
    EXPECT_EQ(field->rivals[31].position, 200u);  // the first rival of the layout
    EXPECT_EQ(field->rivals[0].position, 0u);
    ReleaseRivalField(*field);
}

}  // namespace
