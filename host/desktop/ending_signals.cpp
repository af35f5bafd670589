/*
 * The handler only stores the signal's number, which ordinary code checks later, and the program
 * finally dies by that same signal.
 */
#include "host/desktop/ending_signals.h"

#include <SDL.h>

#include <csignal>
#include <cstdlib>

namespace {

constexpr int kEndingSignals[] = {SIGTERM, SIGINT, SIGHUP};

volatile sig_atomic_t endingSignal = 0;  // 0 while none has come

// A later signal replaces an earlier one, so the program ends by the last noted.
void NoteSignal(int signal) { endingSignal = signal; }

}  // namespace

void CatchEndingSignals() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    struct sigaction noting {};
    noting.sa_handler = NoteSignal;
    sigemptyset(&noting.sa_mask);
    for (const int signal : kEndingSignals) sigaction(signal, &noting, nullptr);
}

bool EndingSignalCame() { return endingSignal != 0; }

void EndByCaughtSignal() {
    const int signal = endingSignal;
    struct sigaction plain {};
    plain.sa_handler = SIG_DFL;
    // The default action must be back before raise, or NoteSignal would just note the signal
    // again.
    sigaction(signal, &plain, nullptr);
    raise(signal);
    std::_Exit(128 + signal);  // not reached: the signal ends the program
}
