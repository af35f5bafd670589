// Time from the page's clock, in whole milliseconds, less the time the game
// was held; the pace to the microsecond, on the page's timers.
#include "host/web/timing.h"

#include <emscripten.h>
#include <emscripten/eventloop.h>
#include <emscripten/html5.h>

#include <cmath>

#include "host/common/pass_pacer.h"
#include "host/common/pausable_clock.h"
#include "host/common/sound_output.h"
#include "host/recording/recorded_run.h"
#include "port/host.h"

namespace {

constexpr double kMicrosecondsPerMillisecond = 1000.0;

PausableClock gameTime{};
bool pageHidden = false;
bool paused = false;  // the pause (host/common/game_pause.h)

PassPacer pacer{};
bool (*runPass)() = nullptr;  // null before the game starts and once it has ended
bool passTimerSet = false;
// What the last pass's sleep asked for (or the watched recording gave),
// microseconds; nothing before the first pass, which runs at once.
uint64_t passInterval = 0;
uint64_t plannedStart = 0;  // microseconds of the page's clock
double passStart = 0.0;     // the page's clock, milliseconds
double passSlept = 0.0;     // milliseconds of the pass spent in its sleep

// The game's own work in one pass of its loop, for the page's figures.
EM_JS(void, PagePassDone, (double workMs), { Module.page.passDone(workMs); });

uint64_t PageMilliseconds() { return static_cast<uint64_t>(emscripten_get_now()); }

uint64_t PageMicroseconds() { return static_cast<uint64_t>(emscripten_get_now() * kMicrosecondsPerMillisecond); }

bool Held() { return pageHidden || paused; }

void RunPlannedPass(void*);

// The timer wakes at the planned start or a little after, never before.
void ScheduleNextPass() {
    const uint64_t now = PageMicroseconds();
    plannedStart = NextPassStart(pacer, now, passInterval);
    passTimerSet = true;
    emscripten_set_timeout(RunPlannedPass,
                           std::ceil(static_cast<double>(plannedStart - now) / kMicrosecondsPerMillisecond), nullptr);
}

void RunPlannedPass(void*) {
    passTimerSet = false;
    if (Held() || runPass == nullptr) return;
    // The schedule runs from the planned start, so that waking a little late
    // never adds up.
    PassStarted(pacer, plannedStart);
    passStart = emscripten_get_now();
    passSlept = 0.0;
    // The passes of a watched recording that run at once, unshown
    // (recorded_run.h), run in this timer's turn: the page's timers would
    // space them out.
    do {
        if (!runPass()) {
            runPass = nullptr;
            return;
        }
    } while (!PassShown() && !Held());
    PagePassDone(emscripten_get_now() - passStart - passSlept);
    ScheduleNextPass();
}

void FollowHold() {
    HoldClock(gameTime, Held(), PageMilliseconds());
    if (!Held() && runPass != nullptr && !passTimerSet) ScheduleNextPass();
}

EM_BOOL OnVisibilityChange(int, const EmscriptenVisibilityChangeEvent* event, void*) {
    pageHidden = event->hidden != 0;
    FollowHold();
    return false;
}

}  // namespace

void FollowPageVisibility() {
    EmscriptenVisibilityChangeEvent now{};
    if (emscripten_get_visibility_status(&now) == EMSCRIPTEN_RESULT_SUCCESS) pageHidden = now.hidden != 0;
    HoldClock(gameTime, pageHidden, PageMilliseconds());
    emscripten_set_visibilitychange_callback(nullptr, false, OnVisibilityChange);
}

void StartPassTimers(bool (*pass)()) {
    runPass = pass;
    FollowHold();
}

void HoldPasses(bool hold) {
    paused = hold;
    FollowHold();
}

// The count as the pass's sleep ended (host/recording/recorded_run.h).
uint32_t HostTickCount() { return RunPasses().Ticks(); }

// The wait itself is the timer that starts the next pass; here the sleep
// ends at once, with the sound of the game's time it stands for rendered,
// as on the desktop. Watching four times as fast, that sound is not heard.
void HostSleep(uint32_t milliseconds) {
    const double start = emscripten_get_now();
    passInterval = PassSleepMicroseconds(milliseconds);
    PlayPassSound(RunPasses().Slept(ClockTicks(gameTime, PageMilliseconds())), !WatchingFaster());
    passSlept += emscripten_get_now() - start;
}
