/*
 * Asks SDL for its driver first, then finds libX11 with RTLD_NOLOAD, which never loads a library
 * anew.
 */
#include "host/desktop/xlib.h"

#include <SDL.h>
#include <dlfcn.h>

#include <cstring>

void* XlibFunction(const char* name) {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver == nullptr || std::strcmp(driver, "x11") != 0) return nullptr;
    void* xlib = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
    return xlib == nullptr ? nullptr : dlsym(xlib, name);
}
