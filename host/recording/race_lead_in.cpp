#include "host/recording/race_lead_in.h"

#include <cstddef>

int32_t FirstShownPass(const std::vector<ScriptPass>& script) {
    size_t race = 0;
    while (race < script.size() && !script[race].tap) ++race;
    if (race == script.size()) return 1;
    // Back from the pass before the race while the lead-in has room.
    size_t first = race;
    uint64_t shown = 0;
    while (first > 0 && shown + script[first - 1].dt <= kRaceLeadInMilliseconds) {
        shown += script[first - 1].dt;
        --first;
    }
    return static_cast<int32_t>(first) + 1;
}
