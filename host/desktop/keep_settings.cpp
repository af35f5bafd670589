#include "host/desktop/keep_settings.h"

#include <SDL.h>

#include "host/desktop/desktop_run.h"
#include "host/desktop/ending_signals.h"
#include "host/desktop/run_settings.h"

void KeepSettings() {
    if (EndingSignal() != 0) {
        SaveRunSettings();
        KeepRecording();
        EndBySignal(EndingSignal());
    }
    SaveSettingsWhenDue(SDL_GetTicks64());
}
