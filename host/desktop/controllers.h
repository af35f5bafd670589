#pragma once
// The game controllers plugged in, opened as SDL announces them, at any
// time: during the game (input.cpp) and on the result card
// (result_screen.cpp). What their buttons do is the input's business.
#include <SDL.h>

// Opens or closes a controller for SDL's device event; false for any other
// event.
bool TakeControllerDevice(const SDL_Event& event);

// Whether any controller is open: the messages then name its buttons.
bool ControllerConnected();

// Whether `pressed` is true of any open controller.
bool AnyController(bool (*pressed)(SDL_GameController*));
