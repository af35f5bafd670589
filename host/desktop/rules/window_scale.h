#pragma once
// The scale a new window opens at, in the screen's own pixels. Plain
// arithmetic, no SDL.
#include <cstdint>

struct WindowScale {
    int32_t scale;
    bool lowered;     // the scale asked for did not fit the desktop
    bool fullscreen;  // not even one whole frame fits a window on the desktop
};

// The scale asked for (the command line, the settings), or with none (0)
// the largest that fits the usable desktop, at least 2 (StartScale); one
// asked for that is larger than the desktop is lowered to the largest that
// fits. A desktop of unknown size (0 x 0) takes any scale asked for. On a
// desktop too small for a window of one whole frame (a screen of 240 x
// 320) the window opens full screen, where the picture fits (turned:
// host/common/frame_layout.h).
WindowScale ChooseWindowScale(int32_t asked, int32_t desktopWidth, int32_t desktopHeight);
