/*
 * Saves settings as they fall due, or ends the program after a signal or lost display.
 */
#include "host/desktop/keep_settings.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>

#include "host/desktop/desktop_run.h"
#include "host/desktop/run_settings.h"

namespace {

bool displayLost = false;
// The status of a program whose display was lost.
constexpr int kDisplayLostStatus = 1;

}  // namespace

void NoteLostDisplay() { displayLost = true; }

bool GameMustEnd() { return EndingSignalCame() || displayLost; }

void EndBySignal() {
    SaveRunSettings();
    KeepRecording();
    // A signal takes precedence over a lost display; saving comes first because nothing after this
    // returns.
    if (EndingSignalCame()) EndByCaughtSignal();
    // _Exit flushes no stdio buffers, so they are flushed here.
    std::fflush(nullptr);
    std::_Exit(kDisplayLostStatus);
}

void KeepSettings() {
    if (GameMustEnd()) EndBySignal();
    KeepDueSettings();
}

void KeepDueSettings() { SaveSettingsWhenDue(SDL_GetTicks64()); }
