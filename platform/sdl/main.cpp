// The desktop program's entry: selects the embedded resources and runs the game.
#include "platform/resources.h"
#include "platform/wince.h"

int main() {
    UseResourceTable(EmbeddedResources());
    return WinMain(ProgramInstance(), nullptr, nullptr, 0);
}
