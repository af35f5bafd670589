/*
 * Works out the next start from the last one PassStarted recorded; asking alone does not move the
 * schedule.
 */
#include "host/common/pass_pacer.h"

uint64_t NextPassStart(const PassPacer& pacer, uint64_t now, uint64_t interval) {
    if (!pacer.started) return now + interval;
    const uint64_t due = pacer.lastStart + interval;
    return due > now ? due : now;
}

void PassStarted(PassPacer& pacer, uint64_t start) {
    pacer.lastStart = start;
    pacer.started = true;
}
