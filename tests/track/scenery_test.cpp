// Scenery visibility lists and their drawing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <vector>

#include "core/game_globals.h"
#include "tests/track/track_fixture.h"
#include "track/scenery.h"
#include "track/tables.h"

namespace {

// Background value for the drawing tests. The scenery pictures are filled with 0x1000 plus their
// id, 0x1090 for picture 144, so a drawn pixel can't be mistaken for it.
constexpr uint16_t kUnpainted = 0xBEEF;

// The tests place items by hand, let UpdateSceneryVisibility write their indices into the ahead
// and passing lists, and let DrawSceneryList paint a list into the BackBuffer. Since each picture
// is filled with a value of its own, the pixels tell which picture was drawn and where.
class SceneryTest : public TrackFixture {
protected:
    // Replaces the layout with items of one kind and side at the positions.
    void PlaceItems(std::initializer_list<uint32_t> positions, uint8_t kind = 2, int8_t side = 1) {
        // Only the count is reset. Items keep the order given, and track->firstScenery is left
        // alone, so a test that scans a second layout has to set it back to 0 itself.
        globals.sceneryCount = 0;
        for (uint32_t position : positions) {
            track->scenery[globals.sceneryCount] = SceneryItem{kind, side, position};
            globals.sceneryCount = globals.sceneryCount + 1;
        }
    }

    // Copies the item indices up to the end marker. The list must contain kSceneryListEnd, as
    // nothing else stops the loop.
    static std::vector<uint16_t> Entries(const uint16_t* list) {
        std::vector<uint16_t> entries;
        while (*list != kSceneryListEnd) entries.push_back(*list++);
        return entries;
    }

    // Where the BackBuffer holds the value: the bounding box, or width 0.
    struct Box {
        // right and bottom are exclusive, so right - left is the width.
        int32_t left = 0, top = 0, right = 0, bottom = 0;
        int32_t count = 0;
    };
    Box FindValue(uint16_t value) const {
        // Starts inside out, left at 320 and right at 0, so that the first match sets all four
        // edges. Without a match these values mean nothing, and an empty Box is returned instead.
        Box box{320, 240, 0, 0, 0};
        for (int32_t y = 0; y < 240; ++y) {
            for (int32_t x = 0; x < 320; ++x) {
                if (Pixel(x, y) != value) continue;
                box.left = std::min(box.left, x);
                box.top = std::min(box.top, y);
                box.right = std::max(box.right, x + 1);
                box.bottom = std::max(box.bottom, y + 1);
                ++box.count;
            }
        }
        if (box.count == 0) return Box{};
        return box;
    }

    // The one picture id drawn in the BackBuffer, or 0.
    int32_t DrawnPicture() const {
        for (int32_t y = 0; y < 240; ++y) {
            for (int32_t x = 0; x < 320; ++x) {
                // Turns the pixel back into a picture id. The range check rejects the background,
                // and the first hit in row order is returned, so the result is clear only when a
                // single picture was drawn.
                const int32_t id = Pixel(x, y) - PictureValue(0);
                if (id >= 144 && id <= 199) return id;
            }
        }
        return 0;
    }

    // Draws without UpdateSceneryVisibility: the list is written by hand, so the distance does not
    // have to pass the visibility window first.
    void DrawOneItem(uint8_t kind, int8_t side, int32_t distance) {
        const uint32_t m = 1000;
        player.position = m;
        // The sum is made in signed arithmetic because the distance may be negative: -25 gives
        // position 975.
        PlaceItems({static_cast<uint32_t>(static_cast<int32_t>(m) + distance)}, kind, side);
        const uint16_t list[2] = {0, kSceneryListEnd};
        ClearBuffer(kUnpainted);
        DrawSceneryList(*track, player, list);
    }
};

// An item is ahead at distances 1 to 320 and passing at 0 down to -25. At -26 it is dropped for
// good, which moves firstScenery past it; at 321 it is in neither list but still to come.
TEST_F(SceneryTest, WindowEdges) {
    struct Case {
        int32_t distance;
        bool ahead;
        bool passing;
        int32_t firstScenery;
    };
    const Case cases[] = {
        {321, false, false, 0}, {320, true, false, 0}, {1, true, false, 0},
        {0, false, true, 0},    {-25, false, true, 0}, {-26, false, false, 1},
    };
    for (const Case& c : cases) {
        player.position = 5000;
        PlaceItems({static_cast<uint32_t>(5000 + c.distance)});
        // A case that drops its item moves this index on, so each case starts from 0.
        track->firstScenery = 0;
        UpdateSceneryVisibility(*track, player);
        EXPECT_EQ(Entries(track->aheadList).size(), c.ahead ? 1u : 0u) << "d " << c.distance;
        EXPECT_EQ(Entries(track->passingList).size(), c.passing ? 1u : 0u) << "d " << c.distance;
        EXPECT_EQ(track->firstScenery, c.firstScenery) << "d " << c.distance;
    }
}

TEST_F(SceneryTest, ListsAreSortedFarthestFirst) {
    player.position = 200;
    PlaceItems({150, 180, 200, 210, 300, 400, 500, 520, 521, 600});
    UpdateSceneryVisibility(*track, player);
    // With the player at 200 the window ahead ends at 520: index 7 is just inside, and index 8 at
    // 521 is outside.
    EXPECT_EQ(Entries(track->aheadList), (std::vector<uint16_t>{7, 6, 5, 4, 3}));
    EXPECT_EQ(Entries(track->passingList), (std::vector<uint16_t>{2, 1}));
    // Item 0 at 150 is 50 behind and dropped, while 180 is only 20 behind and still passing.
    EXPECT_EQ(track->firstScenery, 1);

    player.position = 200;
    PlaceItems({400, 500});
    // The scan above left this at 1, which would skip item 0 of the new layout.
    track->firstScenery = 0;
    UpdateSceneryVisibility(*track, player);
    EXPECT_EQ(track->aheadList[0], 1);
    EXPECT_EQ(track->aheadList[1], 0);
    // The earlier list was longer, so the new end marker has to overwrite one of its entries.
    EXPECT_EQ(track->aheadList[2], kSceneryListEnd);
}

TEST_F(SceneryTest, ComparisonReadsTheGlobalTrack) {
    PlaceItems({100, 300});
    const uint16_t near = 0, far = 1;
    // The arguments point to list entries, that is, item indices, whose positions are looked up in
    // globals.trackObject. The result is the second position minus the first, 300 - 100 = 200, and
    // a positive one sorts the farther item to the front.
    EXPECT_EQ(CompareSceneryDepth(&near, &far), 200);
    EXPECT_EQ(CompareSceneryDepth(&far, &near), -200);
    EXPECT_EQ(CompareSceneryDepth(&far, &far), 0);
}

// qsort gives no fixed order for elements that compare equal. Falling back on the index leaves no
// two different items equal, so the drawing order does not depend on the input order.
TEST_F(SceneryTest, ItemsAtEqualPositionsAreListedLowerIndexFirst) {
    PlaceItems({300, 300, 400, 300});
    const uint16_t first = 0, second = 1;
    EXPECT_LT(CompareSceneryDepth(&first, &second), 0);
    EXPECT_GT(CompareSceneryDepth(&second, &first), 0);
    // Handed in any order, the sort gives the same list.
    uint16_t list[] = {3, 1, 2, 0, kSceneryListEnd};
    // Sorts the four entries only, so the end marker stays last.
    std::qsort(list, 4, sizeof list[0], CompareSceneryDepth);
    EXPECT_EQ(Entries(list), (std::vector<uint16_t>{2, 0, 1, 3}));
}

TEST_F(SceneryTest, EmptyWindowDrawsNothing) {
    MakeSceneryStrips();
    player.position = 1000;
    PlaceItems({2000, 3000});
    UpdateSceneryVisibility(*track, player);
    EXPECT_EQ(track->aheadList[0], kSceneryListEnd);
    EXPECT_EQ(track->passingList[0], kSceneryListEnd);
    ClearBuffer(kUnpainted);
    DrawSceneryList(*track, player, track->aheadList);
    DrawSceneryList(*track, player, track->passingList);
    EXPECT_EQ(FindValue(kUnpainted).count, 320 * 240);
}

TEST_F(SceneryTest, KindWithoutPicturesIsSkipped) {
    MakeSceneryStrips();
    // Only the Track's view of the strip is emptied; the fixture still owns the pictures.
    track->sceneryStrips[2] = SpriteStrip{};
    player.position = 1000;
    PlaceItems({1100, 1150}, 2, 1);
    // Item 0, at 100 ahead, keeps the emptied kind 2, so the drawing has to go on past it to reach
    // item 1.
    track->scenery[1].kind = 1;
    UpdateSceneryVisibility(*track, player);
    ClearBuffer(kUnpainted);
    DrawSceneryList(*track, player, track->aheadList);
    // Only the billboard 150 ahead is drawn: picture 172, 49 x 51.
    EXPECT_EQ(FindValue(PictureValue(172)).count, 49 * 51);
}

TEST_F(SceneryTest, LapEndAndNewLapWithTheGameLayout) {
    LoadTrackAssets(*track);  // the layout; the pictures do not matter here
    player.position = 54006;  // 26 past the last item at 53980
    // Puts the scan late in the lap. It then drops items 490 to 505 and ends at the item count,
    // 506.
    track->firstScenery = 490;
    UpdateSceneryVisibility(*track, player);
    EXPECT_EQ(track->aheadList[0], kSceneryListEnd);
    EXPECT_EQ(track->passingList[0], kSceneryListEnd);
    EXPECT_EQ(track->firstScenery, 506);

    // The lap wraps: the scan starts again, the first item 50 - m ahead.
    player.position = LapLength + 10;
    UpdateSceneryVisibility(*track, player);
    ASSERT_FALSE(Entries(track->aheadList).empty());
    // The player is 10 into the new lap, so item 0 at 50 is 40 ahead. As the nearest item it comes
    // last in the list.
    EXPECT_EQ(Entries(track->aheadList).back(), 0);
    EXPECT_EQ(track->firstScenery, 0);
    // This fixture has no TearDown of its own that releases loaded pictures.
    ReleaseTrack(*track);
}

// Within a lap firstScenery only moves forward, so an item once dropped is not looked at again
// until the lap wraps.
TEST_F(SceneryTest, RollingBackDoesNotRelistDroppedItems) {
    player.position = 1000;
    PlaceItems({900, 960, 1100});
    UpdateSceneryVisibility(*track, player);
    EXPECT_EQ(track->firstScenery, 2);
    EXPECT_EQ(Entries(track->aheadList), (std::vector<uint16_t>{2}));
    // Back at 900 the two dropped items lie 0 and 60 ahead, but stay unlisted.
    player.position = 900;
    UpdateSceneryVisibility(*track, player);
    EXPECT_EQ(track->firstScenery, 2);
    EXPECT_EQ(Entries(track->aheadList), (std::vector<uint16_t>{2}));
    EXPECT_EQ(Entries(track->passingList), (std::vector<uint16_t>{}));
}

// Neighbouring distances pin down where the picture changes: kind 1 uses 177 at 289 and 176 at
// 288. Within a strip the higher ids are the smaller pictures, and an item behind the player, at
// -25, keeps the nearest one.
TEST_F(SceneryTest, PictureSizeByDistance) {
    MakeSceneryStrips();
    player.lateral = 200;  // brings right-side items of every distance into the frame
    struct Case {
        uint8_t kind;
        int32_t distance;
        int32_t picture;
    };
    const Case cases[] = {
        {1, 320, 177}, {1, 289, 177}, {1, 288, 176}, {1, 33, 169},  {1, 32, 168},  {1, -25, 168},
        {0, 292, 154}, {0, 291, 153}, {0, 31, 145},  {0, 30, 144},  {0, 0, 144},   {2, 297, 167},
        {2, 296, 166}, {2, 33, 156},  {2, 32, 155},  {2, 100, 158}, {3, 176, 184}, {4, 175, 194},
    };
    for (const Case& c : cases) {
        DrawOneItem(c.kind, 1, c.distance);
        EXPECT_EQ(DrawnPicture(), c.picture) << "kind " << int(c.kind) << " d " << c.distance;
    }
}

// The two boxes mirror each other about column 160: the right tree starts at 251 and the left one
// ends at 320 - 251 = 69. A count of 20 * 56 shows that the tree is whole and unclipped.
TEST_F(SceneryTest, TreeStandsOnItsProjectedPoint) {
    MakeSceneryStrips();
    struct Case {
        int8_t side;
        int32_t distance;
        Box box;
    };
    const Case cases[] = {
        // The inner edge sits on the projected point, the bottom on the road row.
        {1, 100, {251, 137, 271, 193, 20 * 56}},
        {-1, 100, {49, 137, 69, 193, 20 * 56}},
    };
    for (const Case& c : cases) {
        DrawOneItem(2, c.side, c.distance);
        const Box box = FindValue(PictureValue(158));
        EXPECT_EQ(box.left, c.box.left) << int(c.side);
        EXPECT_EQ(box.top, c.box.top) << int(c.side);
        EXPECT_EQ(box.right, c.box.right) << int(c.side);
        EXPECT_EQ(box.bottom, c.box.bottom) << int(c.side);
        EXPECT_EQ(box.count, c.box.count) << int(c.side);
    }
}

// An item with side 0 is drawn once on each side. Level with the player or just behind, both
// copies fall outside the frame and no pixel changes.
TEST_F(SceneryTest, BothSidedItemLevelWithThePlayerIsOffFrame) {
    MakeSceneryStrips();
    for (int32_t distance : {0, -25}) {
        DrawOneItem(2, 0, distance);
        EXPECT_EQ(FindValue(kUnpainted).count, 320 * 240) << distance;
    }
}

TEST_F(SceneryTest, SecondCopyIsClippedFromTheWholePictureAgain) {
    MakeSceneryStrips();
    // 60 ahead: road row 31 (scale 142), the 26 x 67 tree (picture 157).
    // With the player 20 to the left the right copy starts at column 299 and
    // is cut at the frame's edge; the left copy ends at column 44, whole.
    player.lateral = -20;
    DrawOneItem(2, 0, 60);
    const uint16_t tree = PictureValue(157);
    int32_t rightColumns = 0, leftColumns = 0;
    for (int32_t x = 0; x < 320; ++x) {
        // Row 150 crosses both copies, which cover rows 135 to 201, so counting its tree pixels
        // gives the width of each.
        if (Pixel(x, 150) != tree) continue;
        if (x >= 160)
            ++rightColumns;
        else
            ++leftColumns;
    }
    // Columns 299 to 319 leave 21 of the 26. If that cut carried over to the other copy, the left
    // tree would be narrower than 26 too.
    EXPECT_EQ(rightColumns, 21);
    EXPECT_EQ(leftColumns, 26);
    EXPECT_EQ(Pixel(299, 135), tree);
    EXPECT_EQ(Pixel(299, 134), kUnpainted);
    EXPECT_EQ(Pixel(299, 201), tree);
    EXPECT_EQ(Pixel(299, 202), kUnpainted);
    EXPECT_EQ(Pixel(18, 150), tree);
    EXPECT_EQ(Pixel(43, 150), tree);
    EXPECT_EQ(Pixel(17, 150), kUnpainted);
    EXPECT_EQ(Pixel(44, 150), kUnpainted);
}

}  // namespace
