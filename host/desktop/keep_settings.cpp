#include "host/desktop/keep_settings.h"

#include <SDL.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "host/desktop/desktop_run.h"
#include "host/desktop/run_settings.h"

namespace {

constexpr int kEndingSignals[] = {SIGTERM, SIGINT, SIGHUP};

volatile sig_atomic_t endingSignal = 0;  // 0 while none has come
bool displayLost = false;
// The status of a program whose display was lost.
constexpr int kDisplayLostStatus = 1;

void NoteSignal(int signal) { endingSignal = signal; }

// Ends the program by the signal, as if it had not been caught.
[[noreturn]] void EndBy(int signal) {
    struct sigaction plain {};
    plain.sa_handler = SIG_DFL;
    sigaction(signal, &plain, nullptr);
    raise(signal);
    std::_Exit(128 + signal);  // not reached: the signal ends the program
}

}  // namespace

void CatchEndingSignals() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    struct sigaction noting {};
    noting.sa_handler = NoteSignal;
    sigemptyset(&noting.sa_mask);
    for (const int signal : kEndingSignals) sigaction(signal, &noting, nullptr);
}

void NoteLostDisplay() { displayLost = true; }

bool EndingSignalCame() { return endingSignal != 0 || displayLost; }

void EndBySignal() {
    SaveRunSettings();
    KeepRecording();
    if (endingSignal != 0) EndBy(endingSignal);
    std::fflush(nullptr);
    std::_Exit(kDisplayLostStatus);
}

void KeepSettings() {
    if (EndingSignalCame()) EndBySignal();
    KeepDueSettings();
}

void KeepDueSettings() { SaveSettingsWhenDue(SDL_GetTicks64()); }
