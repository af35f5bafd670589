#include "host/desktop/system_hooks.h"

#include <SDL_syswm.h>
#include <dlfcn.h>
#include <unistd.h>

#include <cstring>
#include <vector>

#include "assets/art/window_icon.h"
#include "host/desktop/keep_settings.h"

namespace {

// The function of that name; null when SDL does not run on X11 or Xlib has
// no such function.
void* XlibFunction(const char* name) {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver == nullptr || std::strcmp(driver, "x11") != 0) return nullptr;
    void* xlib = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
    return xlib == nullptr ? nullptr : dlsym(xlib, name);
}

constexpr char kLostMessage[] = "kelvarin: the connection to the display was lost; the game ends\n";

// The connection of the game's window, which the run outlives; null: none.
Display* windowDisplay = nullptr;

// Xlib's handler for a broken connection. It runs on the game's thread,
// inside a call of SDL's into Xlib, not in a signal. For the window's
// connection it returns, and Xlib then calls GoOnWithoutDisplay and marks
// the connection dead; for any other it must not return: the settings not
// yet written can still be (that needs no display), and then the program
// ends without SDL's exit handler.
int DisplayLost(Display* display) {
    static bool told = false;
    if (!told) {
        told = true;
        const ssize_t ignored = write(STDERR_FILENO, kLostMessage, sizeof kLostMessage - 1);
        (void)ignored;
    }
    NoteLostDisplay();
    if (display != windowDisplay) EndBySignal();
    return 0;
}

// Xlib's last word on a broken connection, after DisplayLost: its own
// exits the program; returning lets the game end its run.
void GoOnWithoutDisplay(Display*, void*) {}

using IoErrorHandler = int (*)(Display*);
using SetIoErrorHandler = IoErrorHandler (*)(IoErrorHandler);
using IoErrorExitHandler = void (*)(Display*, void*);
using SetIoErrorExitHandler = void (*)(Display*, IoErrorExitHandler, void*);
using InternAtom = Atom (*)(Display*, const char*, Bool);
using ChangeProperty = int (*)(Display*, Window, Atom, Atom, int, int, const unsigned char*, int);

// SDL's record of the window on X11 (its connection and its X window);
// false when it is not on X11.
bool X11Window(SDL_Window* window, SDL_SysWMinfo& info) {
    SDL_VERSION(&info.version);
    return SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11;
}

// ALSA's error handler: where it would print, nothing is printed.
void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

using AlsaErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
using SetAlsaErrorHandler = int (*)(AlsaErrorHandler);

}  // namespace

void CatchLostDisplay() {
    const auto setHandler = reinterpret_cast<SetIoErrorHandler>(XlibFunction("XSetIOErrorHandler"));
    if (setHandler != nullptr) setHandler(DisplayLost);
}

void EndRunWhenDisplayLost(SDL_Window* window) {
    const auto setExitHandler = reinterpret_cast<SetIoErrorExitHandler>(XlibFunction("XSetIOErrorExitHandler"));
    SDL_SysWMinfo info;
    if (setExitHandler == nullptr || !X11Window(window, info)) return;
    setExitHandler(info.info.x11.display, GoOnWithoutDisplay, nullptr);
    windowDisplay = info.info.x11.display;
}

// SDL offers one icon (_NET_WM_ICON, on X11): the large one is added to the
// same property, which holds any number of sizes, each its width, height and
// pixels, 0xAARRGGBB in a long each (Xlib's form of 32-bit items).
void OfferLargeIcon(SDL_Window* window) {
    const auto internAtom = reinterpret_cast<InternAtom>(XlibFunction("XInternAtom"));
    const auto changeProperty = reinterpret_cast<ChangeProperty>(XlibFunction("XChangeProperty"));
    SDL_SysWMinfo info;
    if (internAtom == nullptr || changeProperty == nullptr || !X11Window(window, info)) return;
    constexpr int32_t kPixels = kLargeWindowIconSize * kLargeWindowIconSize;
    std::vector<long> items(2 + kPixels);
    items[0] = kLargeWindowIconSize;
    items[1] = kLargeWindowIconSize;
    for (int32_t i = 0; i < kPixels; ++i) {
        const uint8_t* rgba = kLargeWindowIconRgba + 4 * i;
        items[2 + i] = static_cast<long>(uint32_t{rgba[3]} << 24 | uint32_t{rgba[0]} << 16 | uint32_t{rgba[1]} << 8 |
                                         uint32_t{rgba[2]});
    }
    Display* display = info.info.x11.display;
    changeProperty(display, info.info.x11.window, internAtom(display, "_NET_WM_ICON", False), XA_CARDINAL, 32,
                   PropModeAppend, reinterpret_cast<const unsigned char*>(items.data()),
                   static_cast<int>(items.size()));
}

// SDL loads ALSA itself when it tries it; the handler is set in that same
// library, loaded here first (and kept loaded). Without ALSA there is
// nothing to quieten.
void QuietSoundLibrary() {
    static bool done = false;
    if (done) return;
    done = true;
    void* alsa = dlopen("libasound.so.2", RTLD_NOW);
    if (alsa == nullptr) return;
    const auto setHandler = reinterpret_cast<SetAlsaErrorHandler>(dlsym(alsa, "snd_lib_error_set_handler"));
    if (setHandler != nullptr) setHandler(IgnoreAlsaError);
}
