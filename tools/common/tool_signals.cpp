#include "tools/common/tool_signals.h"

#include <signal.h>

#include "host/files/whole_file.h"

namespace {

// Runs once, then the signal's own action (SA_RESETHAND) ends the tool as
// soon as the handler returns.
void RemoveTemporariesAndEnd(int number) {
    RemoveTemporaryFiles();
    ::raise(number);
}

}  // namespace

void HandleToolSignals() {
    ::signal(SIGPIPE, SIG_IGN);
    ::signal(SIGXFSZ, SIG_IGN);
    for (const int ending : {SIGINT, SIGTERM, SIGHUP}) {
        struct sigaction action = {};
        if (::sigaction(ending, nullptr, &action) != 0 || action.sa_handler == SIG_IGN) continue;
        action = {};
        action.sa_handler = RemoveTemporariesAndEnd;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESETHAND;
        ::sigaction(ending, &action, nullptr);
    }
}
