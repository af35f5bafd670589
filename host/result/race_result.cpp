#include "host/result/race_result.h"

#include "cars/player_car.h"
#include "core/game_globals.h"
#include "track/tables.h"
#include "track/track.h"

namespace {

constexpr uint32_t kMillisecondsPerSecond = 1000;
constexpr uint32_t kSecondsPerMinute = 60;
// The minutes are a byte, so the clock the game shows comes round again
// after 256 minutes.
constexpr uint32_t kClockTurnMs = 256u * kSecondsPerMinute * kMillisecondsPerSecond;

// The race clock as the game shows it: the whole seconds, and the
// milliseconds gathered towards the next one (more than 999 only on the
// frame before the second is added, so held at 999 there).
uint32_t ShownClockMs(const Track& track) {
    const uint32_t seconds = static_cast<uint32_t>(track.minutes) * kSecondsPerMinute + track.seconds;
    const uint32_t gathered = globals.msAccumulator < kMillisecondsPerSecond ? globals.msAccumulator : 999u;
    return seconds * kMillisecondsPerSecond + gathered;
}

// The laps the car's distance makes. A car that rolls back over the start
// wraps its unsigned distance below zero: read as signed, that is behind
// the start, not tens of thousands of laps ahead (2^31 units would take
// weeks at full speed).
int32_t LapsOfPosition(uint32_t position) {
    const int32_t distance = static_cast<int32_t>(position);
    return distance < 0 ? 0 : static_cast<int32_t>(static_cast<uint32_t>(distance) / LapLength);
}

}  // namespace

void StartRaceResult(RaceResult& result) { result = RaceResult{}; }

void CompleteLap(RaceResult& result) {
    const uint32_t lapMs = result.raceMs - result.lapStartMs;
    if (result.laps < kKeptLapTimes) result.lapMs[result.laps] = lapMs;
    result.lastLapMs = lapMs;
    ++result.laps;
    if (result.bestLap == 0 || lapMs < result.bestLapMs) {
        result.bestLap = result.laps;
        result.bestLapMs = lapMs;
    }
    result.lapStartMs = result.raceMs;
}

void NoteRaceFrame(RaceResult& result) {
    if (globals.titleMode || !globals.raceClockStarted) return;
    if (globals.trackObject == nullptr || globals.playerCar == nullptr) return;
    const PlayerCar& car = *globals.playerCar;
    const uint32_t shown = ShownClockMs(*globals.trackObject);
    // Unsigned: a turn of the shown clock still moves the race time on.
    result.raceMs += (shown + kClockTurnMs - result.shownMs) % kClockTurnMs;
    result.shownMs = shown;
    const int32_t reached = LapsOfPosition(car.position);
    while (result.laps < reached) CompleteLap(result);
    const int32_t position = static_cast<int32_t>(car.carsAhead) + 1;
    if (!result.raced || position < result.bestPosition) result.bestPosition = position;
    result.lastPosition = position;
    result.raced = true;
}

int32_t KeptLapCount(const RaceResult& result) { return result.laps < kKeptLapTimes ? result.laps : kKeptLapTimes; }
