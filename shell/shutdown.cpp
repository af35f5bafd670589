// Shutdown: everything start-up created is released in a fixed order.
#include "shell/shutdown.h"

#include <cstdlib>

#include "cars/player_car.h"
#include "cars/rival_field.h"
#include "core/game_globals.h"
#include "port/gapi.h"
#include "shell/game_window.h"
#include "shell/music.h"
#include "track/track.h"

void ShutdownGame() {
    if (globals.trackObject != nullptr) {
        ReleaseTrack(*globals.trackObject);
        delete globals.trackObject;
    }
    globals.trackObject = nullptr;

    if (globals.playerCar != nullptr) {
        ReleasePlayerCar(*globals.playerCar);
        delete globals.playerCar;
    }
    globals.playerCar = nullptr;

    if (globals.rivalField != nullptr) {
        ReleaseRivalField(*globals.rivalField);
        delete globals.rivalField;
    }
    globals.rivalField = nullptr;

    GXCloseDisplay();
    GXCloseInput();
    StopMusic();
    DestroyWindow(globals.window);

    if (globals.backBuffer != nullptr) {
        std::free(globals.backBuffer);
        globals.backBuffer = nullptr;
    }

    // The quit message can also come from the host (Escape, the close
    // button, the end of a replay) before the first tap has freed this.
    ReleaseTitlePicture();
}
