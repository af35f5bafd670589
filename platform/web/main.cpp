// The browser program's entry: listens to the page, selects the embedded
// resources and starts the game; from then on the page's frames run its
// passes at the game's pace (timing.h), until it ends and the page is told.
#include <emscripten.h>
#include <emscripten/eventloop.h>
#include <emscripten/html5.h>

#include "platform/resources.h"
#include "platform/web/input.h"
#include "platform/web/timing.h"
#include "shell/win_main.h"

namespace {

// What the game ends with once its passes are over, as WinMain returns it.
constexpr int kGameEndedExit = 0;

EM_JS(void, PageGameEnded, (int exitCode), { Module.page.gameEnded(exitCode); });

// Ends the runtime as a return from main would: its exit handlers run and
// its listeners leave the page. Called from a timer, where the runtime
// catches what the exit throws; a frame callback does not.
void EndRuntime(void*) { emscripten_force_exit(kGameEndedExit); }

EM_BOOL RunDuePass(double frameTime, void*) {
    if (!StartPassIfDue(frameTime)) return EM_TRUE;
    if (RunProgramPass()) {
        EndPass();
        return EM_TRUE;
    }
    PageGameEnded(kGameEndedExit);
    emscripten_set_timeout(EndRuntime, 0, nullptr);
    return EM_FALSE;
}

}  // namespace

int main() {
    FollowPageVisibility();
    ListenForInput();
    UseResourceTable(EmbeddedResources());
    if (!StartProgram(ProgramInstance())) {
        PageGameEnded(kStartUpFailureExit);
        return kStartUpFailureExit;
    }
    emscripten_request_animation_frame_loop(RunDuePass, nullptr);
    // main returns to the browser; the runtime stays for the frames.
    emscripten_exit_with_live_runtime();
}
