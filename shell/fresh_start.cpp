// One fresh program start for every layer (fresh_start.h).
#include "shell/fresh_start.h"

#include "core/game_globals.h"
#include "core/game_random.h"
#include "gfx/drawn_rows.h"
#include "port/message_queue.h"
#include "port/module_player.h"
#include "track/hud.h"

void FreshProgramStart() {
    ResetPlatformWindow();
    ResetModulePlayer();
    ResetGameGlobals();
    ResetGameRandom();
    ForgetRowsDrawn();
    ForgetShownHud();
}
