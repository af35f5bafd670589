/*
 * Counts finished holds in heldTotal and the one under way from heldSince, so ticks stand still
 * during a hold and resume without a jump.
 */
#include "host/common/pausable_clock.h"

void HoldClock(PausableClock& clock, bool hold, uint64_t now) {
    if (hold == clock.held) return;
    if (hold) {
        clock.heldSince = now;
    } else {
        clock.heldTotal += now - clock.heldSince;
    }
    clock.held = hold;
}

uint32_t ClockTicks(const PausableClock& clock, uint64_t now) {
    const uint64_t stillFor = clock.held ? now - clock.heldSince : 0;
    return static_cast<uint32_t>(now - clock.heldTotal - stillFor);
}
