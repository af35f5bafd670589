// Whole races through the replay runner: overtaking from the start, a
// collision, driving off the road on both sides, and three laps. The long
// scripts were recorded from a driver that holds the accelerator and steers
// toward a line (the road centre, around the rivals close ahead; or well
// off the road on one side, then the other).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "cars/driving.h"
#include "cars/player_car.h"
#include "cars/player_drawing.h"
#include "cars/rival_field.h"
#include "core/game_globals.h"
#include "tests/support/test_script_run.h"
#include "track/tables.h"

namespace {

constexpr int64_t kLapLength = LapLength;

std::string ReadScript(const char* name) {
    std::ifstream in(std::string(KELVARIN_CARS_SCRIPTS) + "/" + name);
    EXPECT_TRUE(in.good()) << name;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The tap starts the race in the first pass; every pass is a race frame.
std::string StraightAhead(int32_t frames) {
    std::string script = "33 A tap\n";
    for (int32_t i = 1; i < frames; ++i) script += "33 A\n";
    return script;
}

struct RaceFrame {
    int64_t position, lateral, speed, slide, bounce, carsAhead;
    std::vector<std::vector<int64_t>> rivals;  // [lateral, position, mode]
    std::vector<int64_t> rivalsAhead, rivalsAlongside;
    int64_t curveIndex, curveTotal, firstScenery;
    size_t sceneryAhead;
};

std::vector<RaceFrame> RaceFrames(const ReplayRun& run) {
    std::vector<RaceFrame> frames;
    for (const TraceRecord* record : run.trace.PassRecords("race")) {
        RaceFrame frame;
        frame.position = record->Int("player.position");
        frame.lateral = record->Int("player.lateral");
        frame.speed = record->Int("player.speed");
        frame.slide = record->Int("player.slide");
        frame.bounce = record->Int("player.bounce");
        frame.carsAhead = record->Int("player.carsAhead");
        frame.rivals = record->IntRows("rivals.records");
        frame.rivalsAhead = record->Ints("rivals.aheadList");
        frame.rivalsAlongside = record->Ints("rivals.alongsideList");
        frame.curveIndex = record->Int("track.curveIndex");
        frame.curveTotal = record->Int("track.curveTotal");
        frame.firstScenery = record->Int("track.firstScenery");
        frame.sceneryAhead = record->Ints("track.aheadList").size();
        frames.push_back(frame);
    }
    return frames;
}

// The lowest index of a rival touching the car as it stood: 0 to 40 ahead,
// less than 60 to the side; -1 for none.
int32_t TouchingRival(const RaceFrame& before) {
    for (int32_t i = 0; i < kRivalCount; ++i) {
        const int64_t ahead = before.rivals[i][1] - before.position;
        if (ahead >= 0 && ahead <= 40 && std::llabs(before.rivals[i][0] - before.lateral) < 60) return i;
    }
    return -1;
}

class RaceScenario : public ::testing::Test {
protected:
    // The recorded race line, run once for the tests that read it.
    static void SetUpTestSuite() {
        raceLine = new std::vector<RaceFrame>(RaceFrames(RunTestScript(ReadScript("race_line.txt"))));
    }
    static void TearDownTestSuite() {
        delete raceLine;
        raceLine = nullptr;
    }
    static std::vector<RaceFrame>* raceLine;
};

std::vector<RaceFrame>* RaceScenario::raceLine = nullptr;

TEST_F(RaceScenario, AcceleratingFromTheStartOvertakesRivalsAndTheRacePositionFalls) {
    const std::vector<RaceFrame>& frames = *raceLine;
    ASSERT_GE(frames.size(), 1200u);
    EXPECT_EQ(frames[0].carsAhead + 1, 33);
    EXPECT_LE(frames[1199].carsAhead + 1, 30);
    EXPECT_LT(frames.back().carsAhead + 1, frames[1199].carsAhead + 1);

    for (size_t n = 1; n < frames.size(); ++n) {
        const RaceFrame& before = frames[n - 1];
        const RaceFrame& now = frames[n];
        // Counted against the rivals as they stood before they moved.
        int64_t notBehind = 0;
        for (const std::vector<int64_t>& rival : before.rivals) {
            if (rival[1] >= now.position) ++notBehind;
        }
        ASSERT_EQ(now.carsAhead, notBehind) << "frame " << n + 1;
        // Rivals keep their own speeds whatever the player does.
        if (n >= 2) {
            for (int32_t i = 0; i < kRivalCount; ++i) {
                ASSERT_EQ(now.rivals[i][1] - before.rivals[i][1], before.rivals[i][1] - frames[n - 2].rivals[i][1]);
            }
        }
    }
}

TEST_F(RaceScenario, VisibleRivalsAreListedFarthestFirstByTheirDistanceAhead) {
    int32_t framesWithRivalsAhead = 0;
    int32_t framesWithRivalsAlongside = 0;
    for (const RaceFrame& frame : *raceLine) {
        std::vector<int64_t> ahead;
        std::vector<int64_t> alongside;
        for (int32_t i = 0; i < kRivalCount; ++i) {
            const int64_t distance = frame.rivals[i][1] - frame.position;
            if (distance > 10 && distance <= 320) ahead.push_back(i);
            if (distance >= -10 && distance <= 10) alongside.push_back(i);
        }
        for (const auto* list : {&frame.rivalsAhead, &frame.rivalsAlongside}) {
            for (size_t k = 1; k < list->size(); ++k) {
                ASSERT_GE(frame.rivals[(*list)[k - 1]][1], frame.rivals[(*list)[k]][1]);
            }
        }
        std::vector<int64_t> listedAhead = frame.rivalsAhead;
        std::vector<int64_t> listedAlongside = frame.rivalsAlongside;
        std::sort(listedAhead.begin(), listedAhead.end());
        std::sort(listedAlongside.begin(), listedAlongside.end());
        ASSERT_EQ(listedAhead, ahead);
        ASSERT_EQ(listedAlongside, alongside);
        if (!ahead.empty()) ++framesWithRivalsAhead;
        if (!alongside.empty()) ++framesWithRivalsAlongside;
    }
    EXPECT_GT(framesWithRivalsAhead, 500);
    EXPECT_GT(framesWithRivalsAlongside, 20);
}

TEST_F(RaceScenario, ThreeLapsWrapTheCurvesAndTheSceneryAtEachLap) {
    const std::vector<RaceFrame>& frames = *raceLine;
    ASSERT_GT(frames.back().position, 3 * kLapLength);
    std::vector<size_t> lapStarts;
    for (size_t n = 1; n < frames.size(); ++n) {
        if (frames[n].position / kLapLength != frames[n - 1].position / kLapLength) lapStarts.push_back(n);
    }
    ASSERT_EQ(lapStarts.size(), 3u);
    for (const size_t n : lapStarts) {
        SCOPED_TRACE(n);
        EXPECT_GT(frames[n - 1].curveIndex, 40);
        EXPECT_EQ(frames[n].curveIndex, 0);
        EXPECT_EQ(frames[n].curveTotal, 0);
        EXPECT_GT(frames[n - 1].firstScenery, 400);
        EXPECT_LT(frames[n].firstScenery, 10);
    }
    // Each lap runs through the same bends: curveTotal is the same at every
    // curve point in every lap, and both directions come up.
    for (size_t lap = 0; lap < 3; ++lap) {
        SCOPED_TRACE(lap);
        const size_t first = lap == 0 ? 0 : lapStarts[lap - 1];
        const size_t end = lapStarts[lap];
        bool left = false;
        bool right = false;
        int32_t withScenery = 0;
        for (size_t n = first; n < end; ++n) {
            for (size_t m = 0; m < lapStarts[0]; ++m) {
                if (frames[m].curveIndex == frames[n].curveIndex) {
                    ASSERT_EQ(frames[m].curveTotal, frames[n].curveTotal);
                    break;
                }
            }
            left = left || frames[n].curveTotal < 0;
            right = right || frames[n].curveTotal > 0;
            if (frames[n].sceneryAhead > 0) ++withScenery;
        }
        EXPECT_TRUE(left);
        EXPECT_TRUE(right);
        EXPECT_GT(withScenery, static_cast<int32_t>(end - first) * 9 / 10);
    }
}

TEST(RaceCollision, CollisionsCostTwentyKickThirtyFiveAndTheBounceCountsBack) {
    const std::vector<RaceFrame> frames = RaceFrames(RunTestScript(StraightAhead(200)));
    // A frame has a collision exactly when a rival touched the car as it
    // stood after the frame before.
    std::vector<size_t> hits;
    for (size_t n = 1; n < frames.size(); ++n) {
        const bool touched = TouchingRival(frames[n - 1]) != -1;
        ASSERT_EQ(std::llabs(frames[n].bounce) == 35, touched) << "frame " << n + 1;
        if (touched) hits.push_back(n);
    }
    // Driving straight from the start runs into the followers more than once.
    ASSERT_GE(hits.size(), 2u);
    bool kickedLeft = false;
    bool kickedRight = false;
    bool fullCountBack = false;
    for (size_t h = 0; h < hits.size(); ++h) {
        const size_t hit = hits[h];
        SCOPED_TRACE(hit + 1);
        const RaceFrame& before = frames[hit - 1];
        const RaceFrame& now = frames[hit];
        // Accelerating on the road, then the loss of 20.
        const int64_t accelerated = before.speed + 1 > 38 ? 38 : before.speed + 1;
        EXPECT_EQ(now.speed, accelerated - 20);
        // Without steering a small slide decays to 0 before the kick, which
        // goes the other way from the bounce.
        EXPECT_LE(std::llabs(before.slide), 3);
        EXPECT_EQ(now.slide, -now.bounce);
        EXPECT_EQ(now.position, before.position + now.speed);
        kickedLeft = kickedLeft || now.slide < 0;
        kickedRight = kickedRight || now.slide > 0;

        // Back toward 0 one step per frame until the next collision.
        const size_t next = h + 1 < hits.size() ? hits[h + 1] : frames.size();
        for (size_t n = hit + 1; n < next && n <= hit + 35; ++n) {
            const int64_t left = 35 - static_cast<int64_t>(n - hit);
            ASSERT_EQ(frames[n].bounce, now.bounce > 0 ? left : -left) << "frame " << n + 1;
        }
        if (next > hit + 35) {
            fullCountBack = true;
            EXPECT_EQ(frames[hit + 35].bounce, 0);
        }
    }
    EXPECT_TRUE(kickedLeft);
    EXPECT_TRUE(kickedRight);
    EXPECT_TRUE(fullCountBack);
}

// Whether the car was drawn one row down, found by comparing the BackBuffer
// with the car's picture at both rows.
struct DrawnCar {
    int64_t lateral;
    int64_t speed;
    int32_t rowOffset;
};

int32_t CarRowOffset() {
    const PlayerCar& car = *globals.playerCar;
    const Image& picture = car.frames[PlayerFrameSlot(car)];
    int32_t matches[2] = {0, 0};
    for (int32_t offset = 0; offset < 2; ++offset) {
        for (int32_t y = 0; y < picture.height; ++y) {
            for (int32_t x = 0; x < picture.width; ++x) {
                const uint16_t pixel = picture.pixels[y * picture.width + x];
                if (pixel == KeyColour) continue;
                const int32_t row = car.screenY + offset + y;
                if (globals.backBuffer[row * globals.bufferWidth + car.screenX + x] == pixel) ++matches[offset];
            }
        }
    }
    return matches[1] > matches[0] ? 1 : 0;
}

TEST(RaceOffRoad, OffTheRoadOnBothSidesTheSpeedSettlesAt18And19AndTheCarShakes) {
    std::vector<DrawnCar> drawn;
    ReplayOptions options;
    options.passEnded = [&drawn](int32_t) {
        if (globals.titleMode) return;
        drawn.push_back(DrawnCar{globals.playerCar->lateral, globals.playerCar->speed, CarRowOffset()});
    };
    const std::vector<RaceFrame> frames = RaceFrames(RunTestScript(ReadScript("off_road.txt"), options));
    ASSERT_EQ(drawn.size(), frames.size());

    for (const int32_t side : {1, -1}) {
        SCOPED_TRACE(side);
        // The longest stretch off the road on this side.
        size_t bestStart = 0;
        size_t bestLength = 0;
        for (size_t n = 0; n < frames.size();) {
            size_t length = 0;
            while (n + length < frames.size() && frames[n + length].lateral * side > 226) ++length;
            if (length > bestLength) {
                bestStart = n;
                bestLength = length;
            }
            n += length + 1;
        }
        ASSERT_GT(bestLength, 100u);
        for (size_t n = bestStart + 30; n < bestStart + bestLength; ++n) {
            ASSERT_TRUE(frames[n].speed == 18 || frames[n].speed == 19) << "frame " << n + 1;
            ASSERT_NE(frames[n].speed, frames[n - 1].speed) << "frame " << n + 1;
            ASSERT_NE(drawn[n].rowOffset, drawn[n - 1].rowOffset) << "frame " << n + 1;
        }
    }
    // On the road the car never shakes.
    for (size_t n = 0; n < frames.size(); ++n) {
        if (!IsOffRoad(static_cast<int16_t>(frames[n].lateral))) {
            ASSERT_EQ(drawn[n].rowOffset, 0) << "frame " << n + 1;
        }
    }
}

// Held to one side for 3000 frames (about 100 s), the car reaches the edge
// of its 16-bit sideways range and stays there, never jumping to the other
// side.
TEST(RaceOffRoad, HeldToOneSideTheCarStopsAtTheEdgeOfItsRange) {
    struct Case {
        const char* keys;
        int64_t edge;
    };
    for (const Case& c : {Case{"RA", 32767}, Case{"LA", -32768}}) {
        SCOPED_TRACE(c.keys);
        std::string script = std::string("33 ") + c.keys + " tap\n";
        for (int32_t i = 1; i < 3000; ++i) script += std::string("33 ") + c.keys + "\n";
        const std::vector<RaceFrame> frames = RaceFrames(RunTestScript(script));
        ASSERT_EQ(frames.size(), 3000u);
        for (size_t n = 1; n < frames.size(); ++n) {
            ASSERT_LE(std::llabs(frames[n].lateral - frames[n - 1].lateral), 40) << "frame " << n + 1;
        }
        EXPECT_EQ(frames.back().lateral, c.edge);
        EXPECT_EQ(frames[frames.size() - 500].lateral, c.edge) << "it stays at the edge";
    }
}

}  // namespace
