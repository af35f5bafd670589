// SDL's video on the session's display: X11 or Wayland, by the session's
// variables.
#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "host/desktop/sdl_start.h"

namespace {

// A display whose server takes longer than this to answer is taken to be
// one that does not.
constexpr unsigned kAnswerSeconds = 5;

constexpr char kWhatToDo[] =
    ". The game needs a graphical session (X11 or Wayland): start it from a desktop, over \"ssh -X\" or in a "
    "virtual display (xvfb-run), or play its browser version (./play --web in its source folder)";

bool sessionDisplayFailed = false;

// While the video starts: standard error as it was, and the message for a
// display that never answers.
int standardError = -1;
char noAnswer[1024];

// Only async-signal-safe calls: the program is stuck inside Xlib.
void NoAnswer(int) {
    const ssize_t ignored = write(standardError, noAnswer, std::strlen(noAnswer));
    (void)ignored;
    _exit(255);
}

// The window's class (X11) and app id (Wayland) are the desktop entry's id,
// so that docks tie the running game to its menu entry; one the player set
// in the environment stands.
void NameWindows() {
    setenv("SDL_VIDEO_X11_WMCLASS", KELVARIN_APP_ID, 0);
    setenv("SDL_VIDEO_WAYLAND_WMCLASS", KELVARIN_APP_ID, 0);
}

bool Named(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && value[0] != '\0';
}

// SDL's video on that driver, its own lines to standard error left out,
// given up when the display does not answer.
bool StartDriver(const char* driver, const std::string& displays) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, driver);
    std::snprintf(noAnswer, sizeof noAnswer,
                  "kelvarin: cannot open a window: %s does not answer (no reply in %u s)%s\n", displays.c_str(),
                  kAnswerSeconds, kWhatToDo);
    std::fflush(stderr);
    standardError = dup(STDERR_FILENO);
    const int quiet = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (quiet >= 0) {
        dup2(quiet, STDERR_FILENO);
        close(quiet);
    }
    struct sigaction waiting {};
    waiting.sa_handler = NoAnswer;
    struct sigaction before {};
    sigaction(SIGALRM, &waiting, &before);
    alarm(kAnswerSeconds);
    const bool started = StartSdlSubsystems(SDL_INIT_VIDEO);
    alarm(0);
    sigaction(SIGALRM, &before, nullptr);
    if (standardError >= 0) {
        dup2(standardError, STDERR_FILENO);
        close(standardError);
    }
    return started;
}

}  // namespace

bool StartVideo() {
    NameWindows();
    if (Named("SDL_VIDEODRIVER")) return StartSdlSubsystems(SDL_INIT_VIDEO);

    const bool x11 = Named("DISPLAY");
    const bool wayland = Named("WAYLAND_DISPLAY");
    std::string displays;
    if (x11) displays = std::string("the display ") + std::getenv("DISPLAY");
    if (wayland) displays += std::string(x11 ? " nor " : "the display ") + std::getenv("WAYLAND_DISPLAY");
    if ((x11 && StartDriver("x11", displays)) || (wayland && StartDriver("wayland", displays))) return true;

    sessionDisplayFailed = true;
    if (!x11 && !wayland) {
        SDL_SetError("no display (neither DISPLAY nor WAYLAND_DISPLAY is set)%s", kWhatToDo);
    } else {
        SDL_SetError("%s does not answer (its server may be gone, busy or closed to this user)%s", displays.c_str(),
                     kWhatToDo);
    }
    return false;
}

bool SessionDisplayFailed() { return sessionDisplayFailed; }
