#pragma once
// The display memory of every host: host.h's HostDisplaySize and
// HostBeginFrame over one 240 x 320 RGB565 display (frame_layout.h), which
// the desktop's window and the browser page's canvas show and the headless
// host keeps in memory. The
// memory keeps the frame last written to it, as the game needs: it writes
// only the rows drawn since (gfx/present.cpp).
#include <cstdint>

// While the window can show frames (true), HostBeginFrame gives the memory;
// otherwise it answers null and the frame is not drawn.
void SetDisplayShown(bool shown);

// The memory, kDisplayBytes bytes, rows kDisplayPitch apart: for the host's
// HostEndFrame to show, the trace's CRCs and the tools' pictures.
const uint8_t* DisplayMemory();

// Sets every byte of the memory to 0, as a fresh run starts.
void ClearDisplayMemory();
