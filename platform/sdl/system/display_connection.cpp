#include "platform/sdl/system/display_connection.h"

#include <SDL.h>
#include <dlfcn.h>
#include <unistd.h>

#include <cstring>

#include "platform/sdl/recording/desktop_run.h"
#include "platform/sdl/settings/run_settings.h"

namespace {

constexpr char kLostMessage[] = "kelvarin: the connection to the display was lost; the game ends\n";

// Xlib's handler for a broken connection; it must not return. It runs on
// the game's thread, inside a call of SDL's into Xlib, not in a signal: the
// settings not yet written can still be (that needs no display), and then
// the program ends without SDL's exit handler.
int DisplayLost(void*) {
    const ssize_t ignored = write(STDERR_FILENO, kLostMessage, sizeof kLostMessage - 1);
    (void)ignored;
    SaveRunSettings();
    KeepRecording();
    _exit(1);
}

using IoErrorHandler = int (*)(void*);
using SetIoErrorHandler = IoErrorHandler (*)(IoErrorHandler);

}  // namespace

// SDL has loaded Xlib itself; the handler goes into that same library.
void WatchDisplayConnection() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver == nullptr || std::strcmp(driver, "x11") != 0) return;
    void* xlib = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
    if (xlib == nullptr) return;
    const auto setHandler = reinterpret_cast<SetIoErrorHandler>(dlsym(xlib, "XSetIOErrorHandler"));
    if (setHandler != nullptr) setHandler(DisplayLost);
}
