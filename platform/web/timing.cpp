// Time from the page's clock, in whole milliseconds, less the time the page
// spent hidden; the pace on the times of the page's frames, to the
// microsecond.
#include "platform/web/timing.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include "platform/host.h"
#include "platform/pass_pacer.h"
#include "platform/pausable_clock.h"
#include "platform/web/audio.h"

namespace {

constexpr uint64_t kMicrosecondsPerMillisecond = 1000;

PausableClock gameTime{};
bool pageHidden = false;

PassPacer pacer{};
// What the last pass's sleep asked for, microseconds; nothing before the
// first pass, which runs at the first frame.
uint64_t passInterval = 0;
double passStart = 0.0;  // the page's clock, milliseconds
double passSlept = 0.0;  // milliseconds of the pass spent in its sleep

// The game's own work in one pass of its loop, for the page's figures.
EM_JS(void, PagePassDone, (double workMs), { Module.page.passDone(workMs); });

uint64_t PageMilliseconds() { return static_cast<uint64_t>(emscripten_get_now()); }

void FollowVisibility(bool hidden) {
    pageHidden = hidden;
    HoldClock(gameTime, hidden, PageMilliseconds());
}

EM_BOOL OnVisibilityChange(int, const EmscriptenVisibilityChangeEvent* event, void*) {
    FollowVisibility(event->hidden != 0);
    return false;
}

}  // namespace

void FollowPageVisibility() {
    EmscriptenVisibilityChangeEvent now{};
    if (emscripten_get_visibility_status(&now) == EMSCRIPTEN_RESULT_SUCCESS) FollowVisibility(now.hidden != 0);
    emscripten_set_visibilitychange_callback(nullptr, false, OnVisibilityChange);
}

uint32_t HostTickCount() { return ClockTicks(gameTime, PageMilliseconds()); }

// The wait itself is the time until the page's frame that starts the next
// pass; here the sound is topped up between passes, as on the desktop.
void HostSleep(uint32_t milliseconds) {
    const double start = emscripten_get_now();
    FeedSoundOutput();
    passInterval = uint64_t{milliseconds} * kMicrosecondsPerMillisecond;
    passSlept += emscripten_get_now() - start;
}

// On the frame's own time, not the moment its callback runs: frames keep
// the screen's beat, so on a 60 Hz screen the second frame after a pass
// started (33.3 ms) is always past the 33 ms interval, however late the
// callbacks run.
bool StartPassIfDue(double frameTime) {
    if (pageHidden) return false;
    const uint64_t now = static_cast<uint64_t>(frameTime * static_cast<double>(kMicrosecondsPerMillisecond));
    if (NextPassStart(pacer, now, passInterval) > now) return false;
    PassStarted(pacer, now);
    passStart = emscripten_get_now();
    passSlept = 0.0;
    return true;
}

void EndPass() { PagePassDone(emscripten_get_now() - passStart - passSlept); }
