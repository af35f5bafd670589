#pragma once
// One race frame: keys, updates, the race clock, drawing and presentation.
struct Track;

void RunRaceFrame();
void AdvanceRaceClock(Track& track);
