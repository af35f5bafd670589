#pragma once
// The game window: it shows the emulated display (host/common/frame_layout.h) upright,
// at a whole-number scale that follows the window's size, centred on black.
#include <SDL.h>

#include <cstdint>

// The window, or null while there is none.
SDL_Window* GameWindow();

// Presents the display memory with the overlay over it (overlay.h), unless
// the window shows that picture already: call it whenever either may have
// changed.
void PresentWindow();

// A window made smaller than one whole frame (not every window manager
// keeps to the minimum size asked for) is given that size back.
void KeepWholeFrame();

// A window the player resized is remembered at its new scale (not while
// full screen).
void RememberWindowScale();

// Between a window and full screen on its desktop (F11, Alt+Enter).
void ToggleFullscreen();

// A point of the window (in SDL's window coordinates) to the display pixel
// shown there, portrait; false when there is no window.
bool WindowPointToDisplay(int32_t windowX, int32_t windowY, int32_t& displayX, int32_t& displayY);
