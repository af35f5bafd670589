// The desktop program's entry: selects the embedded resources and runs the game.
#include "platform/resources.h"
#include "platform/wince.h"

int main() {
    UseResourceTable(EmbeddedResources());
    return WinMain(nullptr, nullptr, nullptr, 0);
}
