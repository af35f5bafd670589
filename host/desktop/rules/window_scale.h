#pragma once
// The scale a new window opens at, in the screen's own pixels. Plain
// arithmetic, no SDL.
#include <cstdint>

struct WindowScale {
    int32_t scale;
    bool lowered;  // the scale asked for did not fit the desktop
};

// The scale asked for (the command line, the settings), or with none (0)
// the largest that fits the usable desktop, at least 2 (StartScale); one
// asked for that is larger than the desktop is lowered to the largest that
// fits. A desktop of unknown size (0 x 0) takes any scale asked for.
WindowScale ChooseWindowScale(int32_t asked, int32_t desktopWidth, int32_t desktopHeight);
