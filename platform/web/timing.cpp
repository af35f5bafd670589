// Time from the page's clock, less the time the page spent hidden. The
// game's pass sleeps hand the browser its turn (emscripten_sleep, through
// ASYNCIFY); while the page is hidden the sleep lasts until it is shown
// again, so the race clock stands still.
#include "platform/web/timing.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include "platform/host.h"
#include "platform/web/audio.h"

namespace {

constexpr uint32_t kHiddenPoll = 100;  // milliseconds between looks while hidden

bool pageHidden = false;
double hiddenTotal = 0.0;  // milliseconds
double lastWake = -1.0;    // when the last sleep ended, or none yet

// The game's own work in one pass of its loop, for the page's figures.
EM_JS(void, PagePassDone, (double workMs), { Module.page.passDone(workMs); });

EM_BOOL OnVisibilityChange(int, const EmscriptenVisibilityChangeEvent* event, void*) {
    pageHidden = event->hidden != 0;
    return false;
}

}  // namespace

void FollowPageVisibility() {
    EmscriptenVisibilityChangeEvent now{};
    if (emscripten_get_visibility_status(&now) == EMSCRIPTEN_RESULT_SUCCESS) pageHidden = now.hidden != 0;
    emscripten_set_visibilitychange_callback(nullptr, false, OnVisibilityChange);
}

uint32_t HostTickCount() {
    return static_cast<uint32_t>(static_cast<uint64_t>(emscripten_get_now() - hiddenTotal));
}

void HostSleep(uint32_t milliseconds) {
    if (lastWake >= 0.0) PagePassDone(emscripten_get_now() - lastWake);
    FeedSoundOutput();
    emscripten_sleep(milliseconds);
    if (pageHidden) {
        const double start = emscripten_get_now();
        while (pageHidden) emscripten_sleep(kHiddenPoll);
        hiddenTotal += emscripten_get_now() - start;
    }
    lastWake = emscripten_get_now();
}
