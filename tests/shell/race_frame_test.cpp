// The race frame's key sampling and the race clock, over the headless host's
// scripted keys and virtual tick count.
#include <gtest/gtest.h>

#include "host/headless/headless_host.h"
#include "port/host.h"
#include "port/key_assignment.h"
#include "shell/race_frame.h"
#include "tests/support/cars_fixture.h"

namespace {

// Drives the race clock, the key sampling and then whole race frames by hand, with the headless
// host supplying time and keys. Sleep moves the virtual tick count, RunRaceClock turns the
// difference into globals.msAccumulator and track->seconds, and SampleRaceKeys reads the keys of
// the pass last begun. The clock's state lives in globals, so the calls within a test build on
// each other: the first RunRaceClock only sets the starting tick, and later ones measure from it.
// The second fixture paints cars in plain colours, so that one pixel tells which was drawn last.
class RaceClockTest : public CarsFixture {
protected:
    void TearDown() override {
        EndHeadlessRun();
        CarsFixture::TearDown();
    }
    // The tick count reads `tick` until the next Sleep.
    static void StartAtTick(uint32_t tick) {
        HeadlessSetup setup;
        setup.tick0 = tick;
        StartHeadlessRun(setup);
    }
};

TEST_F(RaceClockTest, AdvanceRaceClockCarriesSecondsIntoMinutesAndWrapsAt8Bits) {
    struct Case {
        uint8_t seconds;
        uint8_t minutes;
        uint8_t nextSeconds;
        uint8_t nextMinutes;
    };
    // Minutes go up only when seconds pass 59, and both are 8-bit: 59 s with 254 min gives 0 and
    // 255, while 59 s with 255 min gives 0 and 0.
    const Case cases[] = {
        {0, 0, 1, 0}, {58, 3, 59, 3}, {59, 0, 0, 1}, {59, 254, 0, 255}, {59, 255, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.seconds));
        SCOPED_TRACE(static_cast<int>(c.minutes));
        track->seconds = c.seconds;
        track->minutes = c.minutes;
        AdvanceRaceClock(*track);
        EXPECT_EQ(track->seconds, c.nextSeconds);
        EXPECT_EQ(track->minutes, c.nextMinutes);
    }
}

TEST_F(RaceClockTest, TheFirstRaceFrameStartsTheClockFromTheTickCountOfThatFrame) {
    StartAtTick(123456);
    RunRaceClock();
    EXPECT_EQ(globals.lastTick, 123456u);
    EXPECT_EQ(globals.msAccumulator, 0u);
    Sleep(33);
    RunRaceClock();
    EXPECT_EQ(globals.lastTick, 123489u);
    EXPECT_EQ(globals.msAccumulator, 33u);
}

TEST_F(RaceClockTest, ExactlyOneThousandAddsASecondWithoutReadingTheTickCount) {
    StartAtTick(10000);
    RunRaceClock();
    // Sets the accumulator directly, so the next call takes the branch that adds a second. That
    // branch zeroes the accumulator and leaves lastTick at 10000, so the 45 ms slept are not lost
    // but wait for the next call.
    globals.msAccumulator = 1000;
    track->seconds = 7;
    Sleep(45);
    RunRaceClock();
    EXPECT_EQ(track->seconds, 8);
    EXPECT_EQ(globals.msAccumulator, 0u);
    EXPECT_EQ(globals.lastTick, 10000u);

    // One below the limit: this call reads the tick count and adds the waiting 45 ms. The sum of
    // 1044 stays as it is, because the limit is tested before the addition and not after it.
    globals.msAccumulator = 999;
    RunRaceClock();
    EXPECT_EQ(track->seconds, 8);
    EXPECT_EQ(globals.msAccumulator, 999u + 45u);
    EXPECT_EQ(globals.lastTick, 10045u);
}

TEST_F(RaceClockTest, FortyMillisecondFramesAddASecondOnTheFrameAfterOneThousandAndLoseNoTime) {
    StartAtTick(777);
    RunRaceClock();
    // Interval 25 brings the accumulator to exactly 1000, yet seconds is still 0: the carry comes
    // one frame later.
    for (int32_t interval = 1; interval <= 25; ++interval) {
        Sleep(40);
        RunRaceClock();
        ASSERT_EQ(globals.msAccumulator, static_cast<uint32_t>(40 * interval));
        ASSERT_EQ(track->seconds, 0);
    }
    Sleep(40);
    RunRaceClock();
    EXPECT_EQ(track->seconds, 1);
    EXPECT_EQ(globals.msAccumulator, 0u);
    EXPECT_EQ(globals.lastTick, 777u + 1000u);
    Sleep(40);
    RunRaceClock();
    // The frame that added the second did not read the tick count, so this one picks up two sleeps
    // at once, 40 + 40 ms.
    EXPECT_EQ(globals.msAccumulator, 80u);
    EXPECT_EQ(globals.lastTick, 777u + 1080u);
}

TEST_F(RaceClockTest, ASecondStandsForOneThousandMillisecondsPlusTheExcess) {
    // 33 ms frames: 31 intervals make 1023 ms; the excess is dropped.
    StartAtTick(0);
    RunRaceClock();
    int32_t frames = 0;
    // The accumulator reaches 31 * 33 = 1023 on frame 31, and frame 32 adds the second and sets it
    // to 0, dropping 23 ms. The limit of 100 frames keeps a clock that never advances from looping
    // forever.
    while (track->seconds == 0) {
        Sleep(33);
        RunRaceClock();
        ++frames;
        ASSERT_LT(frames, 100);
    }
    EXPECT_EQ(frames, 32);
    EXPECT_EQ(globals.lastTick, 31u * 33u);
}

TEST_F(RaceClockTest, TheWrapOfTheTickCountAddsOnlyTheElapsedTime) {
    StartAtTick(0xFFFFFFF0u);
    RunRaceClock();
    Sleep(40);
    RunRaceClock();
    EXPECT_EQ(globals.msAccumulator, 40u);
    // 0xFFFFFFF0 is 16 below the wrap, so 40 ms later the count is 24, or 0x18. Unsigned
    // subtraction still gives a difference of 40.
    EXPECT_EQ(globals.lastTick, 0x18u);
}

TEST_F(RaceClockTest, KeySamplingReadsBit15OfTheThreeKeysAndRightWins) {
    struct Case {
        bool left;
        bool right;
        bool accelerate;
        int8_t steer;
        int8_t accelerateAmount;
    };
    const Case cases[] = {
        {false, false, false, 0, 0}, {true, false, false, -2, 0}, {false, true, false, 2, 0}, {true, true, false, 2, 0},
        {true, false, true, -2, 1},  {false, false, true, 0, 1},  {true, true, true, 2, 1},
    };
    // The scripted keys answer to these codes, so they must be assigned before sampling; with
    // other codes each row would read as no key.
    globals.keySteerLeft = kLandscapeLeftKey;
    globals.keySteerRight = kLandscapeRightKey;
    globals.keyAccelerate = kAccelerateKey;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        SCOPED_TRACE(c.right);
        SCOPED_TRACE(c.accelerate);
        HeadlessSetup setup;
        HeadlessPass pass;
        pass.steerLeft = c.left;
        pass.steerRight = c.right;
        pass.accelerate = c.accelerate;
        setup.script.push_back(pass);
        // Each row starts a run of its own with a script of one pass, so no key carries over from
        // the row before.
        StartHeadlessRun(setup);
        BeginHeadlessPass();  // its keys hold
        const RaceKeys keys = SampleRaceKeys();
        EXPECT_EQ(keys.steer, c.steer);
        EXPECT_EQ(keys.accelerate, c.accelerateAmount);
    }
}

TEST_F(RaceClockTest, KeySamplingReadsTheAssignedCodes) {
    HeadlessSetup setup;
    HeadlessPass pass;
    pass.steerLeft = true;
    pass.accelerate = true;
    setup.script.push_back(pass);
    StartHeadlessRun(setup);
    BeginHeadlessPass();
    // Before start-up assigns the device's keys the codes are the arrow keys,
    // which the scripted keys are not.
    EXPECT_EQ(SampleRaceKeys().steer, 0);
    EXPECT_EQ(SampleRaceKeys().accelerate, 0);
    globals.keySteerLeft = kLandscapeLeftKey;
    globals.keyAccelerate = kAccelerateKey;
    EXPECT_EQ(SampleRaceKeys().steer, -2);
    EXPECT_EQ(SampleRaceKeys().accelerate, 1);
}

}  // namespace

namespace {

// A whole race frame over the loaded track, with a car and rivals of plain
// colours, to see the order in which the car and the two rival lists are
// painted.
class RaceFrameOrderTest : public CarsFixture {
protected:
    void SetUp() override {
        CarsFixture::SetUp();
        StartHeadlessRun(HeadlessSetup{});
        ASSERT_TRUE(LoadTrackAssets(*track));
        for (Image& frame : car->frames) frame = SolidImage(76, 40, kCarColour);
        car->drawRect = Rect{0, 0, 76, 40};
        car->screenX = 122;
        car->screenY = 180;
        const int32_t nearSizes[kNearScales][2] = {{44, 22}, {54, 27}, {66, 33}, {76, 40}};
        for (int32_t i = 0; i < kNearScales * kNearViews; ++i) {
            // Sprites are stored scale by scale, with the kNearViews views of one scale side by
            // side, so dividing the index by kNearViews gives the row of sizes.
            const int32_t* size = nearSizes[i / kNearViews];
            field->nearSprites[i] = SolidImage(size[0], size[1], kRivalColour);
        }
        for (Image& sprite : field->distantSprites) sprite = SolidImage(6, 3, kRivalColour);
        car->position = 30000;
        // Rivals are parked relative to the car, so its position has to be set first.
        ParkRivals(car->position);
    }
    void TearDown() override {
        ReleaseTrack(*track);
        EndHeadlessRun();
        CarsFixture::TearDown();
    }
    static constexpr uint16_t kCarColour = 0xF81F;
    static constexpr uint16_t kRivalColour = 0x07E0;
    // Inside the car's picture and, for a rival at lateral 60, inside the
    // rival's as well.
    static constexpr int32_t kOverlapX = 190;
    static constexpr int32_t kOverlapY = 205;
};

TEST_F(RaceFrameOrderTest, TheCarCoversRivalsAheadAndRivalsAlongsideCoverTheCar) {
    // Out of reach of a collision (60 to the side) but overlapping the car.
    PlaceRival(12, 15, 60);
    // The rival is 15 ahead, so it goes into aheadList and is painted before the car. At x 220,
    // beyond the car's right edge, its colour shows, which proves that it was drawn and not merely
    // missing.
    RunRaceFrame();
    ASSERT_EQ(field->aheadList[0], 12);
    EXPECT_EQ(Pixel(kOverlapX, kOverlapY), kCarColour);
    EXPECT_EQ(Pixel(kOverlapX + 30, kOverlapY), kRivalColour);

    // Parks the first rival again before placing it at -5, where it enters alongsideList and is
    // painted after the car. The pixel at x 130 is still the car's, so the rival covers only part
    // of it.
    ParkRivals(car->position);
    PlaceRival(12, -5, 60);
    RunRaceFrame();
    ASSERT_EQ(field->alongsideList[0], 12);
    EXPECT_EQ(Pixel(kOverlapX, kOverlapY), kRivalColour);
    EXPECT_EQ(Pixel(kOverlapX - 60, kOverlapY), kCarColour);
    // The pictures overlap but the cars do not touch: no collision took place in either frame.
    EXPECT_EQ(car->bounce, 0);
}

TEST_F(RaceFrameOrderTest, AFrameRunsEveryStepAndPresentsIt) {
    // Counted as a difference, so the test does not depend on what was shown before it.
    const int32_t shown = HeadlessFramesShown();
    PlaceRival(3, 100, -50);
    RunRaceFrame();
    EXPECT_EQ(HeadlessFramesShown(), shown + 1);
    // The car coasted, the rival moved, the clock started, the car was drawn.
    EXPECT_EQ(car->carsAhead, 32);
    EXPECT_EQ(field->aheadList[0], 3);
    EXPECT_TRUE(globals.raceClockStarted);
    EXPECT_EQ(globals.frameParity, 1);
    EXPECT_EQ(Pixel(160, 200), kCarColour);
}

}  // namespace
