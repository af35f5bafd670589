// The driving step: speed, steering, drift, collisions, the move and the
// count of rivals ahead.
#include <gtest/gtest.h>

#include "cars/driving.h"
#include "tests/support/cars_fixture.h"

namespace {

// Calls UpdatePlayerCar a frame at a time on the fixture's car and checks the speed, slide,
// bounce, positions and rivals ahead it leaves. Within one call the speed changes first, then the
// steering and any collision act on the new speed, then the car moves, and the count is taken at
// the new position. So a test first sets the car's state, choosing a starting speed one step away
// from the speed it wants steering to see. State carries over between cases, which is why the
// loops reset the fields they depend on.
class DrivingTest : public CarsFixture {
protected:
    // Runs frames with fixed inputs; the rivals stay where they are.
    void Drive(int32_t frames, int8_t steer, int8_t accelerate) {
        for (int32_t i = 0; i < frames; ++i) UpdatePlayerCar(*car, steer, accelerate);
    }
    // Sets the speed so that coasting brings it to `speed` in step 1.
    void CoastInto(int8_t speed) {
        // Coasting moves the speed one unit toward zero, so the start lies one unit further out: 5
        // starts from 6, and -5 from -6. Zero is entered from 1.
        if (speed > 0) car->speed = static_cast<int8_t>(speed + 1);
        if (speed < 0) car->speed = static_cast<int8_t>(speed - 1);
        if (speed == 0) car->speed = 1;
    }
};

TEST_F(DrivingTest, AcceleratingOnTheRoadReachesTopSpeedIn38FramesAndCoastsBackIn38) {
    for (int32_t frame = 1; frame <= 38; ++frame) {
        UpdatePlayerCar(*car, 0, 1);
        ASSERT_EQ(car->speed, frame);
    }
    // Accelerating at top speed must hold 38, not pass it.
    Drive(5, 0, 1);
    EXPECT_EQ(car->speed, 38);
    for (int32_t frame = 1; frame <= 38; ++frame) {
        UpdatePlayerCar(*car, 0, 0);
        ASSERT_EQ(car->speed, 38 - frame);
    }
    Drive(3, 0, 0);
    EXPECT_EQ(car->speed, 0);
}

TEST_F(DrivingTest, OffTheRoadAcceleratingSettlesAt18And19AndCoastingLosesOne) {
    struct Case {
        int16_t lateral;
        bool offRoad;
    };
    // The road ends between 226 and 227 on both sides, so these cases pin the exact edge.
    const Case cases[] = {{227, true}, {-227, true}, {400, true}, {226, false}, {-226, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lateral);
        car->lateral = c.lateral;
        car->slide = 0;
        car->speed = 38;
        UpdatePlayerCar(*car, 0, 1);
        EXPECT_EQ(car->speed, c.offRoad ? 36 : 38);
        if (!c.offRoad) continue;
        // One frame has already brought the speed to 36. Twenty more are enough to come down to 18
        // even at a loss of one a frame.
        Drive(20, 0, 1);
        int8_t seen[4];
        for (int8_t& speed : seen) {
            UpdatePlayerCar(*car, 0, 1);
            speed = car->speed;
        }
        // The settled speed alternates between 18 and 19. Which of them falls on the first sampled
        // frame does not matter, so both phases pass.
        EXPECT_TRUE((seen[0] == 18 && seen[1] == 19 && seen[2] == 18 && seen[3] == 19) ||
                    (seen[0] == 19 && seen[1] == 18 && seen[2] == 19 && seen[3] == 18));
        car->speed = 30;
        UpdatePlayerCar(*car, 0, 0);
        EXPECT_EQ(car->speed, 29);
        // The slide is still 0, so none of these frames may have moved the car sideways.
        EXPECT_EQ(car->lateral, c.lateral);
    }
}

// Starting from slide 0, one frame of steering leaves the steering amount in
// slide: the factor speed x K in single precision, capped at 1 but not below.
TEST_F(DrivingTest, SteeringAmountBySpeedIncludingTheDeadZoneAndReversedSteeringBackwards) {
    struct Case {
        int8_t speed;  // after the speed step
        int8_t right;  // slide after one frame of steering right
    };
    // Forwards the capped factor never gives more than the full 2. Backwards it keeps growing, so
    // at -24 a steer of 2 yields -5, past the steer itself and with its sign reversed. From -4 to
    // 4 the result is 0, the dead zone.
    const Case cases[] = {
        {0, 0},   {1, 0},   {4, 0},    {5, 1},    {9, 1},    {10, 2},   {20, 2},   {38, 2},   {-1, 0},   {-4, 0},
        {-5, -1}, {-9, -1}, {-10, -2}, {-14, -2}, {-15, -3}, {-18, -3}, {-19, -4}, {-23, -4}, {-24, -5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.speed));
        for (const int8_t steer : {int8_t{2}, int8_t{-2}}) {
            // Without this reset, the second direction would start from the slide the first one
            // left.
            car->slide = 0;
            CoastInto(c.speed);
            UpdatePlayerCar(*car, steer, 0);
            ASSERT_EQ(car->speed, c.speed);
            EXPECT_EQ(car->slide, steer > 0 ? c.right : -c.right);
        }
    }
}

// At speeds 0 to 4 a held key neither adds to the slide nor restarts it from zero. Steering right
// with a slide of -7 therefore gives -3, the plain decay by 4, and not 0 or a positive value.
TEST_F(DrivingTest, InTheDeadZoneTheSlideDecaysAsIfNoKeyWereHeld) {
    for (const int8_t speed : {int8_t{0}, int8_t{2}, int8_t{4}}) {
        SCOPED_TRACE(static_cast<int>(speed));
        car->slide = 7;
        CoastInto(speed);
        UpdatePlayerCar(*car, 2, 0);
        EXPECT_EQ(car->slide, 3);
        car->slide = -7;
        CoastInto(speed);
        UpdatePlayerCar(*car, 2, 0);
        EXPECT_EQ(car->slide, -3);
    }
}

TEST_F(DrivingTest, SteeringAgainstTheSlideStartsFromZeroAndTheSlideIsCapped) {
    struct Case {
        int8_t slide;
        int8_t steer;
        int8_t expected;
    };
    // At speed 20 the factor is capped at 1, so a steer of 2 adds 2. Against the slide the old
    // value is dropped: -12 becomes 0 + 2 = 2, not -10. With the slide the sum stops at 20, and a
    // slide already beyond that, such as 55, is cut to 20 in one frame.
    const Case cases[] = {
        {-12, 2, 2}, {12, -2, -2}, {-1, 2, 2},  {0, -2, -2},    {0, 2, 2},
        {12, 2, 14}, {19, 2, 20},  {20, 2, 20}, {-19, -2, -20}, {55, 2, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.slide));
        car->slide = c.slide;
        CoastInto(20);
        UpdatePlayerCar(*car, c.steer, 0);
        EXPECT_EQ(car->slide, c.expected);
    }
}

// Each case lists the slides expected on successive frames. The snap lets the slide come to rest:
// 7 goes to 3 and then to 0, where another step of 4 would overshoot to -1.
TEST_F(DrivingTest, WithoutSteeringTheSlideDecaysByFourAndSnapsToZeroWithinThree) {
    struct Case {
        int8_t slide;
        std::vector<int8_t> following;
    };
    const Case cases[] = {
        {3, {0}},
        {-3, {0}},
        {4, {0}},
        {-4, {0}},
        {7, {3, 0}},
        {-7, {-3, 0}},
        {20, {16, 12, 8, 4, 0}},
        {-20, {-16, -12, -8, -4, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.slide));
        car->slide = c.slide;
        for (const int8_t expected : c.following) {
            UpdatePlayerCar(*car, 2, 0);  // at rest the key does nothing
            EXPECT_EQ(car->slide, expected);
        }
    }
}

TEST_F(DrivingTest, CurveDriftPushesOutwardByTheFactorAndInwardWhenRollingBack) {
    struct Case {
        int32_t curveTotal;
        int8_t speed;  // after the speed step
        int32_t lateralChange;
    };
    // The changes match a quarter of curveTotal, rounded toward zero, times the steering factor:
    // 43 gives 10 at full factor and 3 gives nothing. At speed 5 the factor is about a half, so 40
    // moves the car by 5. At -19 the uncapped negative factor doubles the push and turns it
    // inward, to 20.
    const Case cases[] = {
        {40, 38, -10}, {-40, 38, 10}, {43, 20, -10}, {-43, 20, 10}, {40, 5, -5},
        {40, 0, 0},    {3, 38, 0},    {40, -10, 10}, {40, -19, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.curveTotal);
        SCOPED_TRACE(static_cast<int>(c.speed));
        track->curveTotal = c.curveTotal;
        car->lateral = 0;
        // With no slide and no steering, the whole sideways change is drift.
        car->slide = 0;
        CoastInto(c.speed);
        UpdatePlayerCar(*car, 0, 0);
        EXPECT_EQ(car->lateral, c.lateralChange);
    }
}

// The position wraps as its 32 bits do; the sideways position stops at the
// limits of its 16 bits, so that a car held off the road never comes back
// from the other side.
TEST_F(DrivingTest, MoveAddsSpeedToPositionAndSlideToLateralClampedToSixteenBits) {
    car->position = 1000;
    car->slide = 0;
    CoastInto(10);
    UpdatePlayerCar(*car, 0, 0);
    EXPECT_EQ(car->position, 1010u);
    car->position = 5;
    CoastInto(-8);
    UpdatePlayerCar(*car, 0, 0);
    // 5 - 8 wraps below zero to 4294967293.
    EXPECT_EQ(car->position, static_cast<uint32_t>(5 - 8));

    struct Case {
        int16_t lateral;
        int8_t slide;  // kept by a full steer the same way
        int8_t steer;
        int16_t after;
    };
    // 32747 + 20 lands exactly on 32767, while 32760 + 20 would be 32780 and is held at the limit.
    // The negative side reaches one further, to -32768.
    const Case cases[] = {
        {32740, 20, 1, 32760},     {32747, 20, 1, 32767},     {32760, 20, 1, 32767},     {32767, 20, 1, 32767},
        {-32740, -20, -1, -32760}, {-32748, -20, -1, -32768}, {-32768, -20, -1, -32768},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lateral);
        // Drift would add to the slide and spoil the exact sums.
        track->curveTotal = 0;
        car->lateral = c.lateral;
        car->slide = c.slide;
        CoastInto(10);
        UpdatePlayerCar(*car, c.steer, 0);
        EXPECT_EQ(car->slide, c.slide);
        EXPECT_EQ(car->lateral, c.after);
    }
}

TEST_F(DrivingTest, CollisionWindowIsZeroToFortyAheadAndUnderSixtySideways) {
    struct Case {
        int32_t ahead;
        int16_t sideways;
        bool touches;
    };
    // Both ends of the forward range count, 0 and 40, but a sideways distance of 60 is already
    // clear.
    const Case cases[] = {
        {0, 0, true},    {40, 59, true},   {40, -59, true}, {41, 0, false},  {-1, 0, false},
        {20, 60, false}, {20, -60, false}, {0, 59, true},   {-40, 0, false},
    };
    car->position = 5000;
    // An off-centre car shows that the sideways distance is measured from the car, not from the
    // middle of the road.
    car->lateral = -30;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ahead);
        SCOPED_TRACE(c.sideways);
        ParkRivals(car->position);
        PlaceRival(7, c.ahead, static_cast<int16_t>(car->lateral + c.sideways));
        EXPECT_EQ(FindCollidingRival(*car), c.touches ? 7 : -1);
    }
}

// All three rivals are inside the window. Index 4 wins although rival 9 is level with the car, so
// the choice goes by index and not by distance.
TEST_F(DrivingTest, OnlyTheLowestTouchingIndexCountsAndOneKickIsApplied) {
    car->position = 5000;
    PlaceRival(20, 10, 0);
    PlaceRival(4, 30, 40);
    PlaceRival(9, 0, -50);
    EXPECT_EQ(FindCollidingRival(*car), 4);

    car->speed = 30;
    UpdatePlayerCar(*car, 0, 1);
    // One frame of acceleration makes 31, and a single collision takes 20 from it however many
    // rivals touch.
    EXPECT_EQ(car->speed, 31 - 20);
    // The random parity is not set here, so either side may come up. The check only ties the two
    // fields together: a bounce of 35 goes with a slide of -35, and the reverse.
    EXPECT_EQ(car->bounce == 35 ? -35 : 35, car->slide);
}

TEST_F(DrivingTest, CollisionCostsTwentyAndKicksBySideOfTheRandomParity) {
    struct Case {
        int32_t parity;
        int8_t steer;
        int8_t bounce;
        int8_t slide;  // steered slide after the kick
    };
    // Even values kick left, odd values right; the kick is not capped.
    const Case cases[] = {
        {0, 0, 35, -35}, {1, 0, -35, 35}, {1, 2, -35, 55}, {0, -2, 35, -55}, {0, 2, 35, -15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.parity);
        SCOPED_TRACE(static_cast<int>(c.steer));
        car->position = 2000;
        car->speed = 38;
        // The slide starts at its cap of 20 in the steering direction, so steering leaves it there
        // and the kick adds to a known value: 20 + 35 = 55, or 20 - 35 = -15.
        car->slide = static_cast<int8_t>(c.steer * 10);
        car->bounce = 0;
        ParkRivals(car->position);
        PlaceRival(0, 25, 10);
        SetNextRandomParity(c.parity);
        UpdatePlayerCar(*car, c.steer, 1);
        EXPECT_EQ(car->speed, 18);
        EXPECT_EQ(car->bounce, c.bounce);
        EXPECT_EQ(car->slide, c.slide);
        // The move uses the speed after the collision, 38 - 20 = 18.
        EXPECT_EQ(car->position, 2018u);
    }
}

TEST_F(DrivingTest, BounceCountsBackOverThirtyFiveFramesPushingAgainstTheKick) {
    for (const int32_t parity : {0, 1}) {
        SCOPED_TRACE(parity);
        const int8_t sign = parity == 0 ? 1 : -1;
        car->position = 2000;
        car->speed = 0;
        car->slide = 0;
        car->lateral = 0;
        ParkRivals(car->position);
        PlaceRival(3, 10, 0);
        SetNextRandomParity(parity);
        UpdatePlayerCar(*car, 0, 0);
        EXPECT_EQ(car->bounce, 35 * sign);
        EXPECT_EQ(car->slide, -35 * sign);
        // The rival is moved away so that a second hit cannot restart the bounce.
        ParkRivals(car->position);

        // The slide decays by 4 and gets one unit back.
        UpdatePlayerCar(*car, 0, 0);
        EXPECT_EQ(car->bounce, 34 * sign);
        EXPECT_EQ(car->slide, -30 * sign);
        for (int32_t frame = 2; frame < 35; ++frame) {
            UpdatePlayerCar(*car, 0, 0);
            ASSERT_EQ(car->bounce, (35 - frame) * sign);
        }
        UpdatePlayerCar(*car, 0, 0);
        EXPECT_EQ(car->bounce, 0);
        // The slide has long since decayed to nothing, so only the unit added by the last bounce
        // frame is left.
        EXPECT_EQ(car->slide, sign);
        // With the bounce used up nothing is added back, and the remaining unit snaps to zero.
        UpdatePlayerCar(*car, 0, 0);
        EXPECT_EQ(car->bounce, 0);
        EXPECT_EQ(car->slide, 0);
    }
}

TEST_F(DrivingTest, ACollisionAtLowSpeedRollsTheCarBackUntilItStands) {
    car->position = 3000;
    car->speed = 4;
    PlaceRival(0, 20, 0);
    UpdatePlayerCar(*car, 0, 1);  // 5, then -20
    EXPECT_EQ(car->speed, -15);
    EXPECT_EQ(car->position, 3000u - 15u);
    ParkRivals(car->position);
    uint32_t travelled = 15;
    // Rolling back also loses one unit of speed a frame, so the car covers 15 + 14 + ... + 1 = 120
    // units and stops at 2880.
    for (int32_t speed = -14; speed <= 0; ++speed) {
        UpdatePlayerCar(*car, 0, 0);
        travelled += static_cast<uint32_t>(-speed);
        ASSERT_EQ(car->speed, speed);
        ASSERT_EQ(car->position, 3000u - travelled);
    }
}

TEST_F(DrivingTest, CarsAheadCountsEveryRecordNotBehindTheNewPosition) {
    EXPECT_EQ(FindCollidingRival(*car), -1);
    UpdatePlayerCar(*car, 0, 0);
    EXPECT_EQ(car->carsAhead, 32);

    car->position = 10000;
    ParkRivals(10000);
    // A lateral of 500 keeps the nearby rivals outside the collision window, so no hit disturbs
    // the speed or the move.
    PlaceRival(0, 0, 500);    // level with the new position: still ahead
    PlaceRival(1, -1, 500);   // behind
    PlaceRival(2, -5000, 0);  // far behind
    PlaceRival(3, 1, 500);
    UpdatePlayerCar(*car, 0, 0);
    EXPECT_EQ(car->carsAhead, 30);

    // Counted against the position after the move.
    car->speed = 11;
    UpdatePlayerCar(*car, 0, 0);  // moves 10
    // The car is now at 10010, so rivals 0 and 3, at 10000 and 10001, have fallen behind as well.
    EXPECT_EQ(car->carsAhead, 28);
}

}  // namespace
