// The error box: the text goes to standard error first, so that it is seen
// even where no box can be shown (no display), then the box is shown
// (error_box.h), unless the session's display is what failed. The host's
// reason for the failure, when it has one, is the box's last line.
#include <cstdio>

#include "host/desktop/error_box.h"
#include "host/desktop/sdl_start.h"
#include "port/host.h"

void HostShowError(const char* caption, const char* text) {
    // No box on the display that has just failed (it would fail again, or
    // hang): the text alone, below the reason already given.
    if (SessionDisplayFailed()) {
        std::fprintf(stderr, "%s\n%s\n", caption, text);
        return;
    }
    char boxText[1600];
    const char* reason = FailureReason();
    if (reason[0] != '\0') {
        std::snprintf(boxText, sizeof boxText, "%s\n\n(%s)", text, reason);
    } else {
        std::snprintf(boxText, sizeof boxText, "%s", text);
    }
    std::fprintf(stderr, "%s\n%s\n", caption, boxText);
    std::fflush(stderr);
    ShowErrorBox(caption, boxText);
}
