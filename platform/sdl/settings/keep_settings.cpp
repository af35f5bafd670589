/*
 * Saves settings when due; after an ending signal it saves them and the recording before
 * EndBySignal, which never returns.
 */
#include "platform/sdl/settings/keep_settings.h"

#include <SDL.h>

#include "platform/sdl/recording/desktop_run.h"
#include "platform/sdl/settings/run_settings.h"
#include "platform/sdl/system/ending_signals.h"

void KeepSettings() {
    if (EndingSignal() != 0) {
        SaveRunSettings();
        KeepRecording();
        EndBySignal(EndingSignal());
    }
    SaveSettingsWhenDue(SDL_GetTicks64());
}
