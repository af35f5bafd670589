// The game window: its class, its creation and its window procedure, which
// handles taps only.
#include "shell/game_window.h"

#include "core/game_globals.h"
#include "core/game_texts.h"
#include "gfx/image.h"
#include "shell/music.h"

// Reads globals.instance and the screen sizes, so StartProgram must have set them before this
// call.
bool CreateGameWindow() {
    WNDCLASSW windowClass{};
    windowClass.style = 0;
    windowClass.lpfnWndProc = GameWindowProc;
    windowClass.cbClsExtra = 0;
    windowClass.cbWndExtra = 0;
    windowClass.hInstance = globals.instance;
    windowClass.hIcon = nullptr;
    windowClass.hCursor = nullptr;
    windowClass.hbrBackground = nullptr;
    windowClass.lpszMenuName = nullptr;
    windowClass.lpszClassName = kWindowClassName;
    if (RegisterClassW(&windowClass) == 0) return false;

    globals.window =
        CreateWindowExW(0, kWindowClassName, kWindowTitle, WS_POPUP | WS_VISIBLE, 0, 0, globals.screenWidth,
                        globals.screenHeight, nullptr, nullptr, globals.instance, nullptr);
    return globals.window != nullptr;
}

void ReleaseTitlePicture() {
    // The tap and ShutdownGame both call this; whichever comes second finds the null set below and
    // returns.
    if (globals.titleImage == nullptr) return;
    ReleaseImage(*globals.titleImage);
    delete globals.titleImage;
    globals.titleImage = nullptr;
}

LRESULT CALLBACK GameWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_LBUTTONDOWN) {
        if (globals.titleMode) {
            ReleaseTitlePicture();
            // On failure titleMode is still cleared, but the drain in RunProgramPass fetches the
            // quit message and shuts down before a race frame could use the missing song.
            if (!StartMusic()) PostQuitMessage(1);
            globals.titleMode = false;
        } else {
            // A tap during the race ends the game; the 1 is not passed on, since WinMain returns 0
            // after the loop.
            PostQuitMessage(1);
        }
    }
    return DefWindowProcW(window, message, wParam, lParam);
}
