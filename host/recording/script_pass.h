#pragma once
// One pass of the game's main loop as a replay script gives it (one line,
// `DT KEYS [tap]`, docs/replay.md): what the game observes in that pass.
#include <cstdint>

struct ScriptPass {
    uint32_t dt = 0;  // milliseconds the tick count advances at this pass's sleep
    bool steerLeft = false;
    bool steerRight = false;
    bool accelerate = false;
    bool tap = false;  // one tap queued before this pass's message drain
};
