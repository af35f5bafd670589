#include "host/desktop/display_connection.h"

#include <unistd.h>

#include "host/desktop/desktop_run.h"
#include "host/desktop/run_settings.h"
#include "host/desktop/xlib.h"

namespace {

constexpr char kLostMessage[] = "kelvarin: the connection to the display was lost; the game ends\n";

// Xlib's handler for a broken connection; it must not return. It runs on
// the game's thread, inside a call of SDL's into Xlib, not in a signal: the
// settings not yet written can still be (that needs no display), and then
// the program ends without SDL's exit handler.
int DisplayLost(void*) {
    const ssize_t ignored = write(STDERR_FILENO, kLostMessage, sizeof kLostMessage - 1);
    (void)ignored;
    SaveRunSettings();
    KeepRecording();
    _exit(1);
}

using IoErrorHandler = int (*)(void*);
using SetIoErrorHandler = IoErrorHandler (*)(IoErrorHandler);

}  // namespace

void WatchDisplayConnection() {
    const auto setHandler = reinterpret_cast<SetIoErrorHandler>(XlibFunction("XSetIOErrorHandler"));
    if (setHandler != nullptr) setHandler(DisplayLost);
}
