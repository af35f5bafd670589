#pragma once
// The game's tick count on a host that can hold the game still (the
// desktop's pause, the browser page while it is hidden): the host's own
// milliseconds less the time held still, so the game never sees the hold.
// Plain arithmetic, no clock: the host gives the time.
#include <cstdint>

struct PausableClock {
    uint64_t heldSince;  // host milliseconds
    uint64_t heldTotal;  // milliseconds held still before heldSince
    bool held;
};

// Holds the clock still from `now` on (true) or lets it run on (false); a
// clock that already is so is left as it is.
void HoldClock(PausableClock& clock, bool hold, uint64_t now);

// The tick count at `now`: 32-bit milliseconds that wrap.
uint32_t ClockTicks(const PausableClock& clock, uint64_t now);
