// The entry point: start-up in its fixed order, then the main loop, one
// pass at a time.
#include "shell/win_main.h"

#include <cstdlib>
#include <new>

#include "cars/player_car.h"
#include "cars/rival_field.h"
#include "core/game_globals.h"
#include "core/game_texts.h"
#include "core/resource_ids.h"
#include "gfx/back_buffer.h"
#include "gfx/drawn_rows.h"
#include "gfx/pic_decoder.h"
#include "port/gapi.h"
#include "shell/display_setup.h"
#include "shell/game_window.h"
#include "shell/music.h"
#include "shell/race_frame.h"
#include "shell/shutdown.h"
#include "track/track.h"

namespace {

constexpr DWORD kPassSleep = 33;

// Every start-up failure ends the same way: one error box, nothing
// released (WinMain then returns kStartUpFailureExit).
bool StartUpFailed(LPCWSTR message) {
    MessageBoxW(nullptr, message, kErrorCaption, MB_ICONERROR);
    return false;
}

bool CreateTrack() {
    globals.trackObject = new (std::nothrow) Track;
    if (globals.trackObject == nullptr) return false;
    ConstructTrack(*globals.trackObject);
    return LoadTrackAssets(*globals.trackObject);
}

bool CreatePlayerCar() {
    globals.playerCar = new (std::nothrow) PlayerCar;
    if (globals.playerCar == nullptr) return false;
    ConstructPlayerCar(*globals.playerCar);
    return LoadPlayerCar(*globals.playerCar);
}

bool CreateRivalField() {
    globals.rivalField = new (std::nothrow) RivalField;
    if (globals.rivalField == nullptr) return false;
    ConstructRivalField(*globals.rivalField);
    return LoadRivalField(*globals.rivalField);
}

// The title picture is optional: when it does not load, the Image stays
// empty and the title passes present the BackBuffer as it is.
void LoadTitlePicture() {
    globals.titleImage = new (std::nothrow) Image;
    if (globals.titleImage != nullptr) LoadPicture(*globals.titleImage, kTitlePicture);
}

void DrawTitle() {
    const Image& title = *globals.titleImage;
    CopyBlit(title, Rect{0, 0, title.width, title.height}, 0, 0);
    PresentFrame();
}

}  // namespace

bool StartProgram(HINSTANCE instance) {
    globals.instance = nullptr;
    globals.window = nullptr;
    globals.screenWidth = 0;
    globals.screenHeight = 0;
    globals.screenPitch = 0;
    globals.bufferWidth = 0;
    globals.bufferHeight = 0;
    globals.backBuffer = nullptr;
    globals.trackObject = nullptr;
    globals.playerCar = nullptr;
    globals.rivalField = nullptr;
    globals.music = nullptr;
    globals.instance = instance;

    const GXDisplayProperties display = GXGetDisplayProperties();
    TakeDisplayProperties(display);

    globals.backBuffer =
        static_cast<uint16_t*>(std::malloc(static_cast<size_t>(display.cxWidth) * display.cyHeight * sizeof(uint16_t)));
    if (globals.backBuffer == nullptr) return StartUpFailed(kEnvironmentCreationError);
    ForgetRowsDrawn();  // new memory: nothing in it is known

    if (!CreateTrack()) return StartUpFailed(kEnvironmentCreationError);
    if (!CreatePlayerCar()) return StartUpFailed(kRacerCreationError);
    if (!CreateRivalField()) return StartUpFailed(kRivalsCreationError);
    if (!CreateGameWindow()) return StartUpFailed(kGameCreationError);
    LoadTitlePicture();
    // Without even an empty title Image the title passes cannot run; that
    // is reported like the window it belongs to.
    if (globals.titleImage == nullptr) return StartUpFailed(kGameCreationError);

    if (GXOpenInput() == 0) return StartUpFailed(kGameInputError);
    const GXKeyList keys = GXGetDefaultKeys(GX_LANDSCAPEKEYS);
    globals.keySteerLeft = static_cast<int32_t>(keys.vkLeft);
    globals.keySteerRight = static_cast<int32_t>(keys.vkRight);
    globals.keyAccelerate = VK_LWIN;

    if (GXOpenDisplay(globals.window, GX_FULLSCREEN) == 0) return StartUpFailed(kGameGfxError);
    return true;
}

bool RunProgramPass() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE)) {
        if (GetMessageW(&msg, nullptr, 0, 0) == 0) {
            ShutdownGame();
            return false;
        }
        DispatchMessageW(&msg);
    }
    Sleep(kPassSleep);
    if (globals.titleMode) {
        DrawTitle();
    } else {
        RestartMusicIfFinished();
        RunRaceFrame();
    }
    return true;
}

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPWSTR, int) {
    if (!StartProgram(instance)) return kStartUpFailureExit;
    while (RunProgramPass()) {
    }
    return 0;
}
