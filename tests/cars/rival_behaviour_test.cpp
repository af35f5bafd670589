// Rival behaviour: moves, modes, the visibility windows and the depth order.
#include <gtest/gtest.h>

#include <vector>

#include "cars/rival_behaviour.h"
#include "tests/support/cars_fixture.h"

namespace {

// Runs UpdateRivals on hand-placed rivals and checks what it leaves in the field: positions,
// sideways places, modes and the two lists of rival indices. SetUp puts the player at 20000 and
// parks the rivals relative to that, so the lists show only the rivals a test then places. Ahead()
// and Alongside() read the lists back up to their terminator. Rivals are placed by their distance
// from the player, not by track position.
class RivalBehaviourTest : public CarsFixture {
protected:
    void SetUp() override {
        CarsFixture::SetUp();
        car->position = 20000;
        ParkRivals(car->position);
    }
    // Goes no further than index kRivalCount, where a full list of 32 has its terminator. A list
    // that lost its terminator comes back 33 long and fails the comparison.
    static std::vector<int32_t> Entries(const uint8_t* list) {
        std::vector<int32_t> entries;
        for (int32_t i = 0; i <= kRivalCount && list[i] != kRivalListEnd; ++i) entries.push_back(list[i]);
        return entries;
    }
    std::vector<int32_t> Ahead() const { return Entries(field->aheadList); }
    std::vector<int32_t> Alongside() const { return Entries(field->alongsideList); }
};

TEST_F(RivalBehaviourTest, VisibilityWindowsAfterTheRivalHasMoved) {
    enum class List { None, Ahead, Alongside };
    struct Case {
        int32_t ahead;  // after the move
        List list;
    };
    const Case cases[] = {
        {321, List::None},    {320, List::Ahead},     {11, List::Ahead}, {10, List::Alongside},
        {0, List::Alongside}, {-10, List::Alongside}, {-11, List::None}, {-5000, List::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ahead);
        ParkRivals(car->position);
        // Starts 30 short at speed 30, so the window has to be judged after the move. The case of
        // 11 starts at -19, in neither window, and must still end up in the ahead list.
        PlaceRival(17, c.ahead - 30, 0, 30);
        UpdateRivals(*field);
        EXPECT_EQ(field->rivals[17].position, car->position + static_cast<uint32_t>(c.ahead));
        EXPECT_EQ(Ahead(), c.list == List::Ahead ? std::vector<int32_t>{17} : std::vector<int32_t>{});
        EXPECT_EQ(Alongside(), c.list == List::Alongside ? std::vector<int32_t>{17} : std::vector<int32_t>{});
    }
}

TEST_F(RivalBehaviourTest, WithNoRivalInRangeBothListsHoldOnlyTheTerminator) {
    // Stale entries go in first: an update that left an unused list alone would keep 3 and 4 here.
    field->aheadList[0] = 3;
    field->alongsideList[0] = 4;
    UpdateRivals(*field);
    EXPECT_EQ(field->aheadList[0], kRivalListEnd);
    EXPECT_EQ(field->alongsideList[0], kRivalListEnd);
}

TEST_F(RivalBehaviourTest, ListsAreSortedFarthestFirstAndEnded) {
    const int32_t aheads[] = {40, 300, 12, 150, 151, 299, 0, -10, 10, 5};
    for (int32_t i = 0; i < 10; ++i) PlaceRival(i * 3, aheads[i], 0);
    UpdateRivals(*field);
    EXPECT_EQ(Ahead(), (std::vector<int32_t>{3, 15, 12, 9, 0, 6}));
    EXPECT_EQ(field->aheadList[6], kRivalListEnd);
    EXPECT_EQ(Alongside(), (std::vector<int32_t>{24, 27, 18, 21}));
    EXPECT_EQ(field->alongsideList[4], kRivalListEnd);
}

TEST_F(RivalBehaviourTest, AllThirtyTwoFitInOneList) {
    // Distances run from 20 to 51, all within the ahead window. The highest index is farthest, so
    // the list must read 31 down to 0.
    for (int32_t i = 0; i < kRivalCount; ++i) PlaceRival(i, 20 + i, 0);
    UpdateRivals(*field);
    const std::vector<int32_t> ahead = Ahead();
    ASSERT_EQ(ahead.size(), static_cast<size_t>(kRivalCount));
    for (int32_t i = 0; i < kRivalCount; ++i) EXPECT_EQ(ahead[i], kRivalCount - 1 - i);
    EXPECT_EQ(field->aheadList[kRivalCount], kRivalListEnd);
}

// The side is chosen once per update, from the place before the step. From 100 with the player at
// 101 the rival goes to 102; comparing again would bring it back to 100.
TEST_F(RivalBehaviourTest, FollowerAheadStepsTowardThePlayerInOneChoice) {
    struct Case {
        int16_t player;
        int16_t rival;
        int32_t ahead;
        int16_t expected;
    };
    const Case cases[] = {
        {0, 0, 100, 0},  // on the player's line: keeps it
        {50, 0, 100, 2},      {-50, 0, 100, -2},
        {101, 100, 100, 102},                        // one step past the player's line, not back
        {99, 100, 100, 98},   {300, 200, 100, 200},  // clamped to the road
        {300, 198, 100, 200}, {-300, -200, 100, -200},
        {300, 250, 100, 200},  // a follower ahead is clamped even beyond
        {50, 0, 0, 0},         // level with the player: no move
        {50, 0, -5, 0},        // behind
        {300, 250, -5, 250},   // behind: not clamped either
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.player);
        SCOPED_TRACE(c.rival);
        SCOPED_TRACE(c.ahead);
        car->lateral = c.player;
        PlaceRival(5, c.ahead - 20, c.rival, 20, kRivalFollows);
        UpdateRivals(*field);
        EXPECT_EQ(field->rivals[5].lateral, c.expected);
        EXPECT_EQ(field->rivals[5].mode, kRivalFollows);
    }
}

TEST_F(RivalBehaviourTest, FollowerReachesTheEdgeAndStaysThere) {
    car->lateral = 300;
    PlaceRival(2, 200, 150, 0, kRivalFollows);
    // From 150 in steps of 2 the edge at 200 is reached on frame 25. The player's line at 300 is
    // out of reach, so only the clamp can stop the rival.
    for (int32_t frame = 1; frame <= 25; ++frame) {
        UpdateRivals(*field);
        ASSERT_EQ(field->rivals[2].lateral, 150 + 2 * frame);
    }
    for (int32_t frame = 0; frame < 5; ++frame) UpdateRivals(*field);
    EXPECT_EQ(field->rivals[2].lateral, 200);
}

// Arriving and turning take separate updates: from -198 the first reaches -200 still in mode 2,
// the second only changes the mode to 3, and the third moves to -198.
TEST_F(RivalBehaviourTest, WeaversTurnAtTheEndsRestingOneFrame) {
    struct Step {
        int16_t lateral;
        uint8_t mode;
    };
    struct Case {
        int16_t lateral;
        uint8_t mode;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {-198, kRivalWeavesLeft, {{-200, 2}, {-200, 3}, {-198, 3}, {-196, 3}}},
        {198, kRivalWeavesRight, {{200, 3}, {200, 2}, {198, 2}}},
        {200, kRivalWeavesRight, {{200, 2}, {198, 2}}},
        {0, kRivalWeavesLeft, {{-2, 2}, {-4, 2}}},
        {-150, 7, {{-150, 7}, {-150, 7}}},  // an unknown mode keeps its line
        {-150, kRivalKeepsLine, {{-150, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lateral);
        SCOPED_TRACE(static_cast<int>(c.mode));
        car->lateral = 0;
        PlaceRival(9, 100, c.lateral, 0, c.mode);
        for (const Step& step : c.steps) {
            UpdateRivals(*field);
            EXPECT_EQ(field->rivals[9].lateral, step.lateral);
            EXPECT_EQ(field->rivals[9].mode, step.mode);
        }
    }
}

TEST_F(RivalBehaviourTest, AWeaverSwingsEndToEndIn200FramesOfMovementAndOneOfRest) {
    PlaceRival(0, 100, -200, 0, kRivalWeavesLeft);
    UpdateRivals(*field);  // turns at -200
    ASSERT_EQ(field->rivals[0].mode, kRivalWeavesRight);
    // 200 steps of 2 cover the 400 from -200 to 200. The mode changes only in the update after
    // that, which does not move the rival.
    for (int32_t frame = 1; frame <= 200; ++frame) UpdateRivals(*field);
    EXPECT_EQ(field->rivals[0].lateral, 200);
    EXPECT_EQ(field->rivals[0].mode, kRivalWeavesRight);
    UpdateRivals(*field);
    EXPECT_EQ(field->rivals[0].lateral, 200);
    EXPECT_EQ(field->rivals[0].mode, kRivalWeavesLeft);
}

TEST_F(RivalBehaviourTest, RivalsMoveByTheirSpeedAcrossTheWrapOfPosition) {
    car->position = 4294967290u;
    ParkRivals(0);
    PlaceRival(0, 0, 0, 255);
    PlaceRival(1, 3, 0, 10);
    // Positions are unsigned and wrap at 4294967296: rival 1 goes from 4294967293 to 7. Its
    // distance has to wrap too, 7 - 4294967290 = 13, or it would seem far behind.
    UpdateRivals(*field);
    EXPECT_EQ(field->rivals[0].position, 4294967290u + 255u);
    EXPECT_EQ(field->rivals[1].position, 7u);
    EXPECT_EQ(Ahead(), (std::vector<int32_t>{0, 1}));
}

}  // namespace
