// On Windows, SDL offers the window one icon for both of its sizes, drawn
// from the 64-pixel pixels; the large one (Alt+Tab, the task bar's big
// buttons) is the program's own icon instead, whose 256-pixel picture the
// system scales to the size it shows. The display cannot be lost as an X
// server's can, and the sound library writes nothing of its own.
#include <SDL.h>
#include <SDL_syswm.h>
#include <windows.h>

#include "host/desktop/system_hooks.h"

namespace {

// The program's icon in its resources (packaging/windows/kelvarin.rc).
constexpr WORD kProgramIcon = 1;

}  // namespace

void CatchLostDisplay() {}

void EndRunWhenDisplayLost(SDL_Window*) {}

void OfferLargeIcon(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_WINDOWS) return;
    HANDLE icon = ::LoadImageW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(kProgramIcon), IMAGE_ICON,
                               ::GetSystemMetrics(SM_CXICON), ::GetSystemMetrics(SM_CYICON), 0);
    if (icon != nullptr) ::SendMessageW(info.info.win.window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
}

void QuietSoundLibrary() {}
