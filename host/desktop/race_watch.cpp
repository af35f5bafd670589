/*
 * Holds one race result and one ended-by-player flag for the whole program; StartWatchingRace puts
 * both back to their start.
 */
#include "host/desktop/race_watch.h"

namespace {

RaceResult result{};
bool endedByPlayer = false;

}  // namespace

void StartWatchingRace() {
    StartRaceResult(result);
    endedByPlayer = false;
}

void WatchRace() { NoteRaceFrame(result); }

void NoteRaceEndedByPlayer() { endedByPlayer = true; }

bool RaceEndedByPlayer() { return endedByPlayer; }

const RaceResult& WatchedRace() { return result; }
