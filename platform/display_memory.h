#pragma once
// The display memory of a host that shows the game in a window (the
// desktop's, the browser page's canvas): host.h's HostDisplaySize and
// HostBeginFrame over one 240 x 320 RGB565 display (frame_layout.h). The
// memory keeps the frame last written to it, as the game needs: it writes
// only the rows drawn since (gfx/present.cpp).
#include <cstdint>

// While the window can show frames (true), HostBeginFrame gives the memory;
// otherwise it answers null and the frame is not drawn.
void SetDisplayShown(bool shown);

// The memory, for the host's HostEndFrame to show.
const uint8_t* DisplayMemory();
