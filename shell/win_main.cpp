// The entry point: start-up in its fixed order, then the main loop.
#include <cstdlib>
#include <new>

#include "cars/player_car.h"
#include "cars/rival_field.h"
#include "gfx/back_buffer.h"
#include "gfx/drawn_rows.h"
#include "gfx/pic_decoder.h"
#include "platform/gapi.h"
#include "core/game_globals.h"
#include "core/game_texts.h"
#include "shell/display_setup.h"
#include "shell/game_window.h"
#include "shell/music.h"
#include "shell/race_frame.h"
#include "shell/shutdown.h"
#include "track/track.h"

namespace {

constexpr int32_t kTitlePictureId = 201;
constexpr DWORD kPassSleep = 33;

// Every start-up failure ends the same way: one error box, exit code -1,
// nothing released.
int StartUpFailure(LPCWSTR message) {
    MessageBoxW(nullptr, message, kErrorCaption, MB_ICONERROR);
    return -1;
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
    if (globals.titleImage != nullptr) LoadPicture(*globals.titleImage, kTitlePictureId);
}

void DrawTitle() {
    const Image& title = *globals.titleImage;
    CopyBlit(title, Rect{0, 0, title.width, title.height}, 0, 0);
    PresentFrame();
}

// Runs until the quit message is fetched; then shuts down.
int RunMainLoop() {
    MSG msg;
    for (;;) {
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE)) {
            if (GetMessageW(&msg, nullptr, 0, 0) == 0) {
                ShutdownGame();
                return 0;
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
    }
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPWSTR, int) {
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

    globals.backBuffer = static_cast<uint16_t*>(
        std::malloc(static_cast<size_t>(display.cxWidth) * display.cyHeight * sizeof(uint16_t)));
    if (globals.backBuffer == nullptr) return StartUpFailure(kEnvironmentCreationError);
    ForgetRowsDrawn();  // new memory: nothing in it is known

    if (!CreateTrack()) return StartUpFailure(kEnvironmentCreationError);
    if (!CreatePlayerCar()) return StartUpFailure(kRacerCreationError);
    if (!CreateRivalField()) return StartUpFailure(kRivalsCreationError);
    if (!CreateGameWindow()) return StartUpFailure(kGameCreationError);
    LoadTitlePicture();
    // Without even an empty title Image the title passes cannot run; that
    // is reported like the window it belongs to.
    if (globals.titleImage == nullptr) return StartUpFailure(kGameCreationError);

    if (GXOpenInput() == 0) return StartUpFailure(kGameInputError);
    const GXKeyList keys = GXGetDefaultKeys(GX_LANDSCAPEKEYS);
    globals.keySteerLeft = static_cast<int32_t>(keys.vkLeft);
    globals.keySteerRight = static_cast<int32_t>(keys.vkRight);
    globals.keyAccelerate = VK_LWIN;

    if (GXOpenDisplay(globals.window, GX_FULLSCREEN) == 0) return StartUpFailure(kGameGfxError);

    return RunMainLoop();
}
