#pragma once
// SDL is started piece by piece, by the host function that first needs it;
// what failed to start is kept for the error box (message_box.cpp).
#include <cstdint>

// Starts the SDL subsystems `flags` (SDL_INIT_...); false, with SDL's reason
// in SDL_GetError, when they cannot start. The first start also arranges
// for SDL to be shut down when the program exits.
bool StartSdlSubsystems(uint32_t flags);

// SDL's video on the session's display (video_start.cpp): X11 where DISPLAY
// names one and Wayland where WAYLAND_DISPLAY does, in that order, or the
// driver SDL_VIDEODRIVER names. SDL is never left to settle for a driver
// that shows nothing. Without a display, or with one that does not answer
// (within a few seconds), the reason says which and what to do instead; the
// lines Xlib and libwayland write themselves meanwhile are kept off
// standard error. On Windows (video_start_windows.cpp), the desktop's own.

// Starts the video; false, with the reason in SDL_GetError, when it cannot.
bool StartVideo();

// The session's display failed to start: the error box is not tried on it.
bool SessionDisplayFailed();

// The host's reason for a failure the game is about to report (a window that
// cannot be opened, say): the error box shows it on a line below the game's
// own text, for players who never see standard error.
void NoteFailureReason(const char* reason);

// The reason noted last; empty when there is none.
const char* FailureReason();
