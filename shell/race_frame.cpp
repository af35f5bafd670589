// Placeholder until the race frame lands.
#include "shell/race_frame.h"

#include "gfx/back_buffer.h"

void RunRaceFrame() { PresentFrame(); }
void AdvanceRaceClock(Track&) {}
