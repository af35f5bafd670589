#include "host/web/watched_lap.h"

#include <emscripten.h>

#include <cstdint>

#include "host/recording/recorded_run.h"

namespace {

int32_t watchedLap = 0;  // from 1; 0: the whole recording is watched as it is
bool leading = false;

EM_JS(int32_t, PageWatchedLap, (), { return Module.page.watchedLap(); });
EM_JS(void, PageWatchedLapBegins, (int32_t pass), { Module.page.watchedLapBegins(pass); });

}  // namespace

void ReadWatchedLap() {
    watchedLap = RunPasses().Watching() ? PageWatchedLap() : 0;
    leading = watchedLap > 0;
}

bool LeadingUpToWatchedLap(const RaceResult& result) {
    if (!leading) return false;
    // The lap begins as the one before it ends: at the race clock's start
    // for the first.
    if (!result.raced || result.laps < watchedLap - 1) return true;
    leading = false;
    PageWatchedLapBegins(RunPasses().Pass());
    return false;
}
