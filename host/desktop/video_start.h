#pragma once
// SDL's video on the session's display: X11 where DISPLAY names one and
// Wayland where WAYLAND_DISPLAY does, in that order, or the driver
// SDL_VIDEODRIVER names. SDL is never left to settle for a driver that
// shows nothing. Without a display, or with one that does not answer
// (within a few seconds), the reason says which and what to do instead; the
// lines Xlib and libwayland write themselves meanwhile are kept off
// standard error.

// Starts the video; false, with the reason in SDL_GetError, when it cannot.
bool StartVideo();

// The session's display failed to start: the error box is not tried on it.
bool SessionDisplayFailed();
