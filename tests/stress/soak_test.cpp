// The soak: 100,000 passes of random keys (a fixed seed, generated here) run
// twice by kelvarin-replay as separate processes. Both end with exit 0 and
// write the same trace, byte for byte; the trace shows that the run held
// collisions, stretches off the road, reversing and many laps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>

#include "cars/driving.h"
#include "cars/player_car.h"
#include "cars/rival_behaviour.h"
#include "cars/rival_field.h"
#include "core/game_globals.h"
#include "core/game_random.h"
#include "tests/support/child_process.h"
#include "tests/support/game_fixture.h"
#include "track/curve.h"
#include "track/tables.h"
#include "track/track.h"

namespace {

constexpr int32_t kPasses = 100000;

// The driver that writes the script. Blind random keys would leave the road
// for good within a lap (nothing pulls the car back, and the bends push it
// outward), so the keys are random around a plan: stretches of 10 to 300
// passes, each with a line to hold (on the road, far out on the grass, the
// line of the nearest rival so as to run into it, or no plan at all) and odds
// for the accelerate key (staying in the pack of rivals, flat out, coasting;
// a chase keeps to the rival's tail). To follow its line the
// driver runs the game's own driving, rival and curve steps on the keys it
// has chosen, so it sees what the replay will see. The pass times are mostly
// 28 to 39 ms, now and then 0 or a stall of seconds; the tick count starts
// close to its wrap so that it wraps during the run.
class SoakDriver {
public:
    SoakDriver() {
        ResetGameRandom();  // the sequence of a program start, as in the replay
        ConstructTrack(track_);
        LoadTrackAssets(track_);
        ConstructPlayerCar(car_);
        LoadPlayerCar(car_);
        ConstructRivalField(field_);
        LoadRivalField(field_);
        globals.trackObject = &track_;
        globals.playerCar = &car_;
        globals.rivalField = &field_;
    }
    ~SoakDriver() {
        ReleaseTrack(track_);
        ReleasePlayerCar(car_);
        ReleaseRivalField(field_);
    }

    std::string Script() {
        std::ostringstream script;
        script << "# soak: " << kPasses << " passes of random keys\n33 -\n";
        Write(script, 33, 0, 1, true);
        int32_t written = 2;
        while (written < kPasses) {
            NewStretch();
            for (int32_t i = 0; i < stretchLength_ && written < kPasses; ++i, ++written) {
                const uint32_t roll = random_() % 1000;
                const uint32_t dt = roll < 3 ? 1000 + random_() % 4000 : roll < 6 ? 0 : 28 + random_() % 12;
                Write(script, dt, ChooseSteer(), Percent() < AccelerateOdds() ? 1 : 0, false);
            }
        }
        return script.str();
    }

    uint32_t PlannedPosition() const { return car_.position; }

private:
    void NewStretch() {
        stretchLength_ = 10 + static_cast<int32_t>(random_() % 291);
        const int32_t kind = Percent();
        wild_ = kind < 10;
        chase_ = kind >= 50;
        target_ = kind < 25 ? (kind % 2 == 0 ? 1 : -1) * (300 + static_cast<int32_t>(random_() % 400))
                            : static_cast<int32_t>(random_() % 361) - 180;
        const int32_t pace = Percent();
        accelerateOdds_ = pace < 70 ? kInThePack : pace < 85 ? 97 : 5;
    }

    // The rivals run at 26 to 35, the car at up to 38: staying in the pack
    // (flat out while behind its middle, mostly coasting while ahead of it)
    // keeps rivals passing the car and being passed, the moments when they
    // touch.
    // A chase sits on the nearest rival's tail: on while it is ahead, off
    // once the car has passed it.
    int32_t AccelerateOdds() const {
        if (chase_) {
            const Rival* rival = NearestRival();
            if (rival != nullptr) return static_cast<int32_t>(rival->position - car_.position) >= 0 ? 97 : 10;
        }
        if (accelerateOdds_ != kInThePack) return accelerateOdds_;
        return car_.carsAhead >= 16 ? 97 : 30;
    }

    // Steer so that the slide makes up for the bend's drift and closes on
    // the line; one pass in ten does something else.
    int8_t ChooseSteer() {
        if (wild_ || Percent() < 10) {
            const int32_t roll = Percent();
            return static_cast<int8_t>(roll < 33 ? -2 : roll < 66 ? 2 : 0);
        }
        const int32_t drift = track_.curveTotal / 4;
        const Rival* rival = chase_ ? NearestRival() : nullptr;
        const int32_t line = rival != nullptr ? rival->lateral : target_;
        const int32_t wanted = std::clamp((line - car_.lateral) / 8 + drift, -20, 20);
        int8_t steer = static_cast<int8_t>(car_.slide < wanted - 2 ? 2 : car_.slide > wanted + 2 ? -2 : 0);
        if (car_.speed < 0) steer = static_cast<int8_t>(-steer);  // reversing turns the other way
        return steer;
    }

    // One script line, and the same keys through the game's own steps.
    void Write(std::ostringstream& script, uint32_t dt, int8_t steer, int8_t accelerate, bool tap) {
        std::string keys = steer < 0 ? "L" : steer > 0 ? "R" : "";
        if (accelerate != 0) keys += 'A';
        script << dt << ' ' << (keys.empty() ? "-" : keys) << (tap ? " tap" : "") << '\n';
        UpdatePlayerCar(car_, steer, accelerate);
        UpdateRivals(field_);
        UpdateCurve(track_, ViewOfPlayer(car_));
    }

    // The closest rival less than 3,000 ahead or behind, or null: a rival
    // touches the car when one of them passes the other.
    const Rival* NearestRival() const {
        const Rival* nearest = nullptr;
        int32_t best = 3000;
        for (const Rival& rival : field_.rivals) {
            const int32_t apart = std::abs(static_cast<int32_t>(rival.position - car_.position));
            if (apart < best) {
                best = apart;
                nearest = &rival;
            }
        }
        return nearest;
    }

    int32_t Percent() { return static_cast<int32_t>(random_() % 100); }

    std::mt19937 random_{20261222u};
    Track track_;
    PlayerCar car_;
    RivalField field_;
    int32_t stretchLength_ = 0;
    bool wild_ = false;
    bool chase_ = false;  // the line is the nearest rival's
    int32_t target_ = 0;
    static constexpr int32_t kInThePack = -1;
    int32_t accelerateOdds_ = 97;  // percent, or kInThePack
};

// The integer after `key` in `line`, searching from `from`.
bool NumberAfter(const std::string& line, const char* key, int64_t& value) {
    const size_t at = line.find(key);
    if (at == std::string::npos) return false;
    value = std::strtoll(line.c_str() + at + std::strlen(key), nullptr, 10);
    return true;
}

struct SoakFigures {
    std::string lastLine;
    int32_t raceFrames = 0;
    int32_t collisions = 0;     // frames on which a kick was given (bounce ±35)
    int32_t offRoadFrames = 0;  // |lateral| > 226
    int32_t reversingFrames = 0;
    int64_t lastPosition = 0;
    int64_t maxMinutes = 0;
};

// Read line by line: a trace is about 95 MB.
SoakFigures Figures(const std::filesystem::path& trace) {
    SoakFigures figures;
    std::ifstream lines(trace);
    std::string line;
    while (std::getline(lines, line)) {
        figures.lastLine = line;
        int64_t position = 0, lateral = 0, speed = 0, bounce = 0, minutes = 0;
        if (!NumberAfter(line, "\"player\":{\"position\":", position)) continue;
        NumberAfter(line, "\"lateral\":", lateral);
        NumberAfter(line, "\"speed\":", speed);
        NumberAfter(line, "\"bounce\":", bounce);
        NumberAfter(line, "\"minutes\":", minutes);
        ++figures.raceFrames;
        if (bounce == 35 || bounce == -35) ++figures.collisions;
        if (lateral > 226 || lateral < -226) ++figures.offRoadFrames;
        if (speed < 0) ++figures.reversingFrames;
        figures.lastPosition = position;
        if (minutes > figures.maxMinutes) figures.maxMinutes = minutes;
    }
    return figures;
}

// The first line (from 1) where the two files differ, with its text in
// each, or 0 when they are the same.
int64_t FirstDifference(const std::filesystem::path& a, const std::filesystem::path& b, std::string& lineA,
                        std::string& lineB) {
    std::ifstream inA(a);
    std::ifstream inB(b);
    for (int64_t number = 1;; ++number) {
        const bool moreA = static_cast<bool>(std::getline(inA, lineA));
        const bool moreB = static_cast<bool>(std::getline(inB, lineB));
        if (!moreA && !moreB) return 0;
        if (moreA != moreB || lineA != lineB) return number;
    }
}

int RunReplayProcess(const std::filesystem::path& script, const std::filesystem::path& trace) {
    const std::string command = std::string("\"") + KELVARIN_REPLAY + "\" \"" + script.string() +
                                "\" --tick0 4293967296 --trace \"" + trace.string() + "\"";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class SoakTest : public GameFixture {};

TEST_F(SoakTest, HundredThousandRandomPassesTwiceGiveTheSameTrace) {
    if (!kChildProcessesRun) GTEST_SKIP() << kNoChildProcesses;
    const std::filesystem::path dir = std::filesystem::path(KELVARIN_SOAK_DIR);
    std::filesystem::create_directories(dir);
    const std::filesystem::path script = dir / "soak.replay";
    uint32_t plannedPosition = 0;
    {
        SoakDriver driver;
        std::ofstream out(script, std::ios::trunc);
        out << driver.Script();
        plannedPosition = driver.PlannedPosition();
    }
    const std::filesystem::path traces[2] = {dir / "soak-1.jsonl", dir / "soak-2.jsonl"};
    int exitCodes[2] = {-1, -1};
    std::thread second([&] { exitCodes[1] = RunReplayProcess(script, traces[1]); });
    exitCodes[0] = RunReplayProcess(script, traces[0]);
    second.join();
    ASSERT_EQ(exitCodes[0], 0);
    ASSERT_EQ(exitCodes[1], 0);

    std::string lineA;
    std::string lineB;
    const int64_t differs = FirstDifference(traces[0], traces[1], lineA, lineB);
    ASSERT_EQ(differs, 0) << "the traces differ from line " << differs << ":\n" << lineA << "\n" << lineB;

    const SoakFigures figures = Figures(traces[0]);
    // The quit after the last line is fetched in pass kPasses + 1.
    EXPECT_EQ(figures.lastLine, "{\"exit\":0,\"passes\":" + std::to_string(kPasses + 1) +
                                    ",\"raceFrames\":" + std::to_string(kPasses - 1) + "}");
    EXPECT_EQ(figures.raceFrames, kPasses - 1);
    // The replay drove the car the driver planned.
    EXPECT_EQ(figures.lastPosition, static_cast<int64_t>(plannedPosition));
    EXPECT_GT(figures.collisions, 100);
    EXPECT_GT(figures.offRoadFrames, 1000);
    EXPECT_GT(figures.reversingFrames, 0);
    EXPECT_GT(figures.lastPosition / LapLength, 20);
    EXPECT_GE(figures.maxMinutes, 50);
    std::printf("soak: %d race frames, %d collisions, %d frames off the road, %d reversing, %lld laps, %lld minutes\n",
                figures.raceFrames, figures.collisions, figures.offRoadFrames, figures.reversingFrames,
                static_cast<long long>(figures.lastPosition / LapLength), static_cast<long long>(figures.maxMinutes));
    // The traces are kept only when something is wrong with them.
    if (!HasFailure()) {
        std::filesystem::remove(traces[0]);
        std::filesystem::remove(traces[1]);
    }
}

}  // namespace
