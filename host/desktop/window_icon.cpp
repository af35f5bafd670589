#include "host/desktop/window_icon.h"

#include <SDL_syswm.h>

#include <vector>

#include "assets/art/window_icon.h"
#include "host/desktop/xlib.h"

namespace {

using InternAtom = Atom (*)(Display*, const char*, Bool);
using ChangeProperty = int (*)(Display*, Window, Atom, Atom, int, int, const unsigned char*, int);

// SDL offers one icon (_NET_WM_ICON, on X11): the large one is added to the
// same property, which holds any number of sizes, each its width, height and
// pixels, 0xAARRGGBB in a long each (Xlib's form of 32-bit items).
void OfferLargeIcon(SDL_Window* window) {
    const auto internAtom = reinterpret_cast<InternAtom>(XlibFunction("XInternAtom"));
    const auto changeProperty = reinterpret_cast<ChangeProperty>(XlibFunction("XChangeProperty"));
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (internAtom == nullptr || changeProperty == nullptr || !SDL_GetWindowWMInfo(window, &info) ||
        info.subsystem != SDL_SYSWM_X11) {
        return;
    }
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

}  // namespace

void SetWindowIcon(SDL_Window* window) {
    // SDL only reads the pixels, whatever the surface's constness says.
    SDL_Surface* icon =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(kSmallWindowIconRgba), kSmallWindowIconSize,
                                           kSmallWindowIconSize, 32, kSmallWindowIconSize * 4, SDL_PIXELFORMAT_RGBA32);
    if (icon == nullptr) return;
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
    OfferLargeIcon(window);
}
