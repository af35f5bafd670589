#pragma once
// The game's random numbers: the kick side of a collision. The sequence is
// the one the desktop's C library gives an unseeded rand() (GNU's additive
// feedback generator), on every platform, so that a race plays the same on
// every host, CPU and C library; it starts again with each program start.
#include <cstdint>

// The next number of the sequence, 0 to 2^31 - 1.
int32_t GameRandom();

// Back to the sequence's start, as at a program start.
void ResetGameRandom();
