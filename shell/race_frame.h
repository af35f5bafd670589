#pragma once
// One race frame: keys, updates, the race clock, drawing and presentation.
#include <cstdint>

struct Track;

// The driving inputs of one frame.
struct RaceKeys {
    int8_t steer;       // -2 left, 0, +2 right (right wins when both are down)
    int8_t accelerate;  // 0 or 1
};

// Reads the left, right and accelerate keys, in that order.
RaceKeys SampleRaceKeys();
// The race clock step: starts the clock on the first race frame, adds a
// second once 1000 ms have gathered, else gathers the time since the last
// tick read.
void RunRaceClock();
// Adds one second to the track's race clock (seconds and minutes wrap at 8
// bits; 60 seconds make a minute).
void AdvanceRaceClock(Track& track);
// The whole race frame, presented.
void RunRaceFrame();
