// The race's result as noted from the game's state: the clock as shown, the
// laps as the car reaches them (back over the line and across again), their
// times, the places, the kept laps' cap, idempotence, and nothing on the
// title.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "host/result/race_result.h"
#include "tests/support/cars_fixture.h"
#include "track/tables.h"

namespace {

// One frame of the game's state as the tracker reads it.
struct Frame {
    uint32_t position;
    uint32_t clockMs;  // minutes, seconds and msAccumulator made from it
    uint8_t carsAhead;
};

class RaceResultTest : public CarsFixture {
protected:
    void SetUp() override {
        CarsFixture::SetUp();
        globals.titleMode = false;
        globals.raceClockStarted = true;
        StartRaceResult(result);
    }

    void Show(const Frame& frame) {
        car->position = frame.position;
        car->carsAhead = frame.carsAhead;
        const uint32_t seconds = frame.clockMs / 1000u;
        track->minutes = static_cast<uint8_t>(seconds / 60u);
        track->seconds = static_cast<uint8_t>(seconds % 60u);
        globals.msAccumulator = frame.clockMs % 1000u;
    }

    void Note(const std::vector<Frame>& frames) {
        for (const Frame& frame : frames) {
            Show(frame);
            NoteRaceFrame(result);
        }
    }

    std::vector<uint32_t> LapTimes() const {
        return std::vector<uint32_t>(result.lapMs, result.lapMs + KeptLapCount(result));
    }

    RaceResult result;
};

bool Same(const RaceResult& a, const RaceResult& b) {
    if (a.raced != b.raced || a.raceMs != b.raceMs || a.shownMs != b.shownMs || a.laps != b.laps ||
        a.lapStartMs != b.lapStartMs || a.bestLap != b.bestLap || a.bestLapMs != b.bestLapMs ||
        a.bestPosition != b.bestPosition || a.lastPosition != b.lastPosition) {
        return false;
    }
    for (int32_t lap = 0; lap < KeptLapCount(a); ++lap) {
        if (a.lapMs[lap] != b.lapMs[lap]) return false;
    }
    return true;
}

TEST_F(RaceResultTest, LapsAreTimedAtTheirCrossings) {
    Note({{0, 0, 32},
          {LapLength - 1, 61000, 20},
          {LapLength, 61250, 12},  // lap 1 ends here
          {2 * LapLength - 5, 110000, 3},
          {2 * LapLength + 7, 112500, 5}});  // lap 2 ends here, a faster one
    EXPECT_TRUE(result.raced);
    EXPECT_EQ(result.raceMs, 112500u);
    EXPECT_EQ(result.laps, 2);
    EXPECT_EQ(LapTimes(), (std::vector<uint32_t>{61250, 51250}));
    EXPECT_EQ(result.bestLap, 2);
    EXPECT_EQ(result.bestLapMs, 51250u);
    EXPECT_EQ(result.bestPosition, 4);
    EXPECT_EQ(result.lastPosition, 6);
}

TEST_F(RaceResultTest, BackOverTheLineAndAcrossAgainIsOneLap) {
    Note({{LapLength + 10, 60000, 9},
          {LapLength - 10, 61000, 9},  // rolled back over the line
          {LapLength + 3, 70000, 9},   // and across again: not a lap
          {2 * LapLength, 100000, 9}});
    EXPECT_EQ(result.laps, 2);
    EXPECT_EQ(LapTimes(), (std::vector<uint32_t>{60000, 40000}));
    // Back behind the start, where the distance wraps below zero: no laps.
    StartRaceResult(result);
    Note({{0u - 40u, 1000, 9}});
    EXPECT_EQ(result.laps, 0);
}

TEST_F(RaceResultTest, TheClockAsShownNeverGoesBack) {
    // 1000 ms or more gathered shows as 999 until the second is added; the
    // minutes' byte comes round after 256 minutes and the race time goes on.
    Show({0, 4000, 1});
    globals.msAccumulator = 1033;
    NoteRaceFrame(result);
    EXPECT_EQ(result.raceMs, 4999u);
    Note({{0, 5000, 1}, {0, 255u * 60000u + 59999u, 1}});
    EXPECT_EQ(result.raceMs, 255u * 60000u + 59999u);
    Note({{0, 256u * 60000u + 20u, 1}});  // shown as 0:00.020
    EXPECT_EQ(track->minutes, 0);
    EXPECT_EQ(result.raceMs, 256u * 60000u + 20u);
}

TEST_F(RaceResultTest, NotingTwiceChangesNothing) {
    const std::vector<Frame> frames = {{0, 0, 32},
                                       {LapLength, 50000, 7},
                                       {LapLength - 1, 50999, 8},
                                       {2 * LapLength + 1, 99000, 2},
                                       {2 * LapLength + 2, 99000, 3}};
    RaceResult once;
    StartRaceResult(once);
    for (const Frame& frame : frames) {
        Show(frame);
        NoteRaceFrame(once);
        NoteRaceFrame(result);
        NoteRaceFrame(result);
    }
    EXPECT_TRUE(Same(once, result));
    EXPECT_EQ(result.laps, 2);
}

TEST_F(RaceResultTest, LapsBeyondTheKeptOnesStillCountAndTheBestIsFound) {
    constexpr int32_t kLaps = kKeptLapTimes + 50;
    uint32_t clock = 0;
    for (int32_t lap = 1; lap <= kLaps; ++lap) {
        clock += lap == kKeptLapTimes + 20 ? 40000u : 60000u + static_cast<uint32_t>(lap);
        Note({{static_cast<uint32_t>(lap) * LapLength, clock, 0}});
    }
    EXPECT_EQ(result.laps, kLaps);
    EXPECT_EQ(KeptLapCount(result), kKeptLapTimes);
    EXPECT_EQ(result.lapMs[kKeptLapTimes - 1], 60000u + kKeptLapTimes);
    EXPECT_EQ(result.bestLap, kKeptLapTimes + 20);
    EXPECT_EQ(result.bestLapMs, 40000u);
}

TEST_F(RaceResultTest, NothingOnTheTitleOrBeforeTheFirstRaceFrame) {
    Show({LapLength, 5000, 0});
    globals.titleMode = true;
    NoteRaceFrame(result);
    globals.titleMode = false;
    globals.raceClockStarted = false;  // the tap's pass, before its race frame
    NoteRaceFrame(result);
    EXPECT_FALSE(result.raced);
    EXPECT_EQ(result.laps, 0);
    EXPECT_EQ(result.raceMs, 0u);
    EXPECT_EQ(result.bestPosition, 0);
    // Nor once the game has shut down.
    globals.raceClockStarted = true;
    globals.playerCar = nullptr;
    NoteRaceFrame(result);
    EXPECT_FALSE(result.raced);
}

}  // namespace
