#pragma once
// The display's sizes in GameGlobals, as start-up takes them: the screen as
// the display reports it, and the BackBuffer the same screen turned a
// quarter turn to landscape. The tools, tests and benchmarks that draw
// without running WinMain take them the same way.
#include "port/gapi.h"

void TakeDisplayProperties(const GXDisplayProperties& display);
