#include "tools/common/tool_signals.h"

#include <signal.h>

#include <atomic>

#include "host/files/whole_file.h"

namespace {

constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP};

// Set by the first ending signal's handler. A lock-free atomic, so safe in
// a handler whichever thread it runs on.
std::atomic<bool> ending{false};

// The first ending signal removes the temporary files, then ends the tool
// by that signal. The handler stays in place until then: a second signal
// (on this thread blocked by the handler's mask, on another thread met by
// the flag) cannot end the tool before every temporary file is gone.
void RemoveTemporariesAndEnd(int number) {
    if (ending.exchange(true)) return;  // the first one is at it
    RemoveTemporaryFiles();
    struct sigaction plain = {};
    plain.sa_handler = SIG_DFL;
    sigemptyset(&plain.sa_mask);
    ::sigaction(number, &plain, nullptr);
    // Blocked until the handler returns; then its own action ends the tool.
    ::raise(number);
}

}  // namespace

void HandleToolSignals() {
    ::signal(SIGPIPE, SIG_IGN);
    ::signal(SIGXFSZ, SIG_IGN);
    sigset_t all;
    sigemptyset(&all);
    for (const int signal : kEndingSignals) sigaddset(&all, signal);
    for (const int signal : kEndingSignals) {
        struct sigaction action = {};
        if (::sigaction(signal, nullptr, &action) != 0 || action.sa_handler == SIG_IGN) continue;
        action = {};
        action.sa_handler = RemoveTemporariesAndEnd;
        action.sa_mask = all;
        ::sigaction(signal, &action, nullptr);
    }
}
