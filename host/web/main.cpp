// The browser program's entry: listens to the page, selects the embedded
// resources and starts the game, live or watching a recording (web_run.h);
// from then on the page's timers run its passes at the game's pace
// (timing.h), the race's result noted after each (result_notice.h), until
// it ends and the page is told, with the result and the recording.
#include <emscripten.h>
#include <emscripten/eventloop.h>

#include <string>

#include "host/web/input.h"
#include "host/web/result_notice.h"
#include "host/web/timing.h"
#include "host/web/web_run.h"
#include "port/resources.h"
#include "shell/win_main.h"

namespace {

// What the game ends with once its passes are over, as WinMain returns it.
constexpr int kGameEndedExit = 0;
// A recording the page asked to watch that cannot be played, as the replay
// tool ends on a bad script.
constexpr int kBadRecordingExit = 2;

EM_JS(void, PageGameEnded, (int exitCode, const char* result),
      { Module.page.gameEnded(exitCode, UTF8ToString(result)); });
EM_JS(void, PageWatchRefused, (const char* reason), { Module.page.watchRefused(UTF8ToString(reason)); });

// Ends the runtime as a return from main would: its exit handlers run and
// its listeners leave the page. Called from a timer of its own, after the
// pass's own timer has returned.
void EndRuntime(void*) { emscripten_force_exit(kGameEndedExit); }

bool RunPass() {
    if (RunProgramPass()) {
        NoteResultAfterPass();
        return true;
    }
    FinishWebRun(kGameEndedExit);
    PageGameEnded(kGameEndedExit, EndOfGameResult().c_str());
    emscripten_set_timeout(EndRuntime, 0, nullptr);
    return false;
}

}  // namespace

int main() {
    FollowPageVisibility();
    ListenForInput();
    UseResourceTable(EmbeddedResources());
    std::string refused;
    if (!StartWebRun(refused)) {
        PageWatchRefused(refused.c_str());
        return kBadRecordingExit;
    }
    if (!StartProgram(ProgramInstance())) {
        PageGameEnded(kStartUpFailureExit, "");
        return kStartUpFailureExit;
    }
    StartPassTimers(RunPass);
    // main returns to the browser; the runtime stays for the passes.
    emscripten_exit_with_live_runtime();
}
