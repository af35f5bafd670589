#pragma once
// The state a new process starts with, for every run of the game after the
// first in one process (the replay tool's runs, the tests, the benchmarks,
// the browser's "Start again"): every static of the game and of the
// platform stand-ins goes back to its program-start value here, in one
// place. Which resource table is active stays the caller's choice, as it is
// a program entry point's.
void FreshProgramStart();
