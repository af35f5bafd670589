// The browser program's entry: listens to the page, selects the embedded
// resources, runs the game and tells the page when it has ended.
#include <emscripten.h>

#include "platform/resources.h"
#include "platform/web/input.h"
#include "platform/web/timing.h"
#include "platform/wince.h"

namespace {

EM_JS(void, PageGameEnded, (int exitCode), { Module.page.gameEnded(exitCode); });

}  // namespace

int main() {
    FollowPageVisibility();
    ListenForInput();
    UseResourceTable(EmbeddedResources());
    const int exitCode = WinMain(ProgramInstance(), nullptr, nullptr, 0);
    PageGameEnded(exitCode);
    return exitCode;
}
