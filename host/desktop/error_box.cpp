// The error box on Linux. SDL's box runs in a process of its own (its X11
// box forks, its Wayland box runs zenity), which would go on showing the
// message after the game is stopped. Before the game has a window, the box
// is therefore shown from a child of the game's in a process group of its
// own, and while it is up SIGTERM, SIGINT and SIGHUP end that group before
// they end the game as they would have. A child that outlives the game all
// the same (SIGKILL) is ended by the system (PR_SET_PDEATHSIG). With a
// window open the box is shown by the game itself: a child cannot share the
// window's connection.
#include "host/desktop/error_box.h"

#include <SDL.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <iterator>

#include "host/desktop/display.h"

namespace {

constexpr int kEndingSignals[] = {SIGTERM, SIGINT, SIGHUP};

volatile pid_t boxGroup = 0;

// Only async-signal-safe calls.
void EndBoxThenGame(int signal) {
    if (boxGroup > 0) kill(-boxGroup, SIGTERM);
    struct sigaction plain {};
    plain.sa_handler = SIG_DFL;
    sigaction(signal, &plain, nullptr);
    raise(signal);
}

void ShowBox(const char* caption, const char* text) {
    // Without a display SDL answers at once with a failure; the text is
    // already out, so the program just goes on.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, caption, text, GameWindow());
}

// The box from a child in a group of its own; the game waits for it.
void ShowBoxInChild(const char* caption, const char* text) {
    const pid_t game = getpid();
    const pid_t child = fork();
    if (child < 0) {
        ShowBox(caption, text);
        return;
    }
    if (child == 0) {
        // The game's own handlers only note an ending signal
        // (ending_signals.h): the box just ends.
        for (const int signal : kEndingSignals) std::signal(signal, SIG_DFL);
        setpgid(0, 0);
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (getppid() == game) ShowBox(caption, text);
        _exit(0);
    }
    setpgid(child, child);  // as the child does, whichever runs first
    boxGroup = child;
    struct sigaction ending {};
    ending.sa_handler = EndBoxThenGame;
    struct sigaction before[std::size(kEndingSignals)] = {};
    for (size_t i = 0; i < std::size(kEndingSignals); ++i) sigaction(kEndingSignals[i], &ending, &before[i]);
    while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
    for (size_t i = 0; i < std::size(kEndingSignals); ++i) sigaction(kEndingSignals[i], &before[i], nullptr);
    boxGroup = 0;
}

}  // namespace

void ShowErrorBox(const char* caption, const char* text) {
    if (GameWindow() == nullptr) {
        ShowBoxInChild(caption, text);
    } else {
        ShowBox(caption, text);
    }
}
