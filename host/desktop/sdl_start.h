#pragma once
// SDL is started piece by piece, by the host function that first needs it.
#include <cstdint>

// Starts the SDL subsystems `flags` (SDL_INIT_...); false, with SDL's reason
// in SDL_GetError, when they cannot start. The first start also arranges
// for SDL to be shut down when the program exits.
bool StartSdlSubsystems(uint32_t flags);
