// Time from SDL's millisecond clock, and the pace of the passes from the
// steady clock, which counts in finer steps and sleeps to the microsecond.
#include "host/desktop/timing.h"

#include <SDL.h>

#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "host/common/pass_pacer.h"
#include "host/common/pausable_clock.h"
#include "host/common/sound_output.h"
#include "host/desktop/desktop_run.h"
#include "host/desktop/rules/pass_record.h"
#include "port/host.h"

namespace {

constexpr uint64_t kStatsWindow = 10'000'000;  // microseconds
// During a longer wait than this the input is answered this often.
constexpr uint64_t kAnsweredWait = 100'000;  // microseconds

PassPacer pacer{};
PassRecord passes{};
PausableClock gameTime{};  // over SDL's milliseconds

uint64_t SteadyMicroseconds() {
    return static_cast<uint64_t>(
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count());
}

// Waits for the pass's planned start. A live pass waits at most a pass's
// time; a watched one may wait up to a second, answering the player, the
// window and the signals every tenth of a second, and a quit ends it.
void WaitFor(uint64_t start) {
    for (;;) {
        const uint64_t now = SteadyMicroseconds();
        if (now >= start) return;
        if (start - now <= kAnsweredWait) break;
        std::this_thread::sleep_for(std::chrono::microseconds(kAnsweredWait));
        if (AnswerInputDuringWait()) return;
    }
    std::this_thread::sleep_until(std::chrono::steady_clock::time_point(std::chrono::microseconds(start)));
}

}  // namespace

// The count as the pass's sleep ended (desktop_run.h).
uint32_t HostTickCount() { return RunPasses().Ticks(); }

// As the sleep ends, the sound of the game's time it stood for is rendered;
// watching four times as fast, it is not heard.
void HostSleep(uint32_t milliseconds) {
    const uint64_t start = NextPassStart(pacer, SteadyMicroseconds(), PassSleepMicroseconds(milliseconds));
    WaitFor(start);
    // The schedule runs from the planned start, so that waking a little late
    // never adds up; the record keeps the real one.
    PassStarted(pacer, start);
    RecordPassStart(passes, SteadyMicroseconds());
    PlayPassSound(RunPasses().Slept(ClockTicks(gameTime, SDL_GetTicks64())), !WatchingFaster());
}

void HoldGameTime(bool hold) { HoldClock(gameTime, hold, SDL_GetTicks64()); }

void ReportPassStats() {
    if (std::getenv("KELVARIN_PASS_STATS") == nullptr) return;
    const PassStats stats = PassStatsOver(passes, kStatsWindow);
    std::fprintf(stderr,
                 "kelvarin: %d passes in %" PRIu64 " ms: %d.%02d passes a second; interval p50 %" PRIu64 ".%01" PRIu64
                 " ms, p99 %" PRIu64 ".%01" PRIu64 " ms\n",
                 stats.intervals, stats.span / 1000, stats.passesPerSecondX100 / 100, stats.passesPerSecondX100 % 100,
                 stats.p50 / 1000, stats.p50 % 1000 / 100, stats.p99 / 1000, stats.p99 % 1000 / 100);
}
