#include "host/desktop/keep_settings.h"

#include <SDL.h>

#include "host/desktop/desktop_run.h"
#include "host/desktop/run_settings.h"

void EndBySignal() {
    SaveRunSettings();
    KeepRecording();
    EndByCaughtSignal();
}

void KeepSettings() {
    if (EndingSignalCame()) EndBySignal();
    KeepDueSettings();
}

void KeepDueSettings() { SaveSettingsWhenDue(SDL_GetTicks64()); }
