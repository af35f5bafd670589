#include "platform/sdl/video/window_icon.h"

#include "assets/art/window_icon.h"

void SetWindowIcon(SDL_Window* window) {
    // SDL only reads the pixels, whatever the surface's constness says.
    SDL_Surface* icon =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(kWindowIconRgba), kWindowIconSize, kWindowIconSize, 32,
                                           kWindowIconSize * 4, SDL_PIXELFORMAT_RGBA32);
    if (icon == nullptr) return;
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}
