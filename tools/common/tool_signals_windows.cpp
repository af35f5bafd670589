// Windows has no SIGPIPE or SIGXFSZ: a write to a pipe whose reader has gone
// or past a limit fails as a write already. Ctrl+C (SIGINT), Ctrl+Break
// (SIGBREAK) and SIGTERM remove the temporary files and then end the tool
// by the same signal, its own action restored; the system runs the handler
// on a thread of its own.
#include <csignal>

#include "host/files/whole_file.h"
#include "tools/common/tool_signals.h"

namespace {

void RemoveTemporariesAndEnd(int number) {
    RemoveTemporaryFiles();
    std::signal(number, SIG_DFL);
    std::raise(number);
}

}  // namespace

void HandleToolSignals() {
    for (const int ending : {SIGINT, SIGTERM, SIGBREAK}) {
        if (std::signal(ending, RemoveTemporariesAndEnd) == SIG_IGN) std::signal(ending, SIG_IGN);
    }
}
