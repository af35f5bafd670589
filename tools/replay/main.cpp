// Placeholder until the replay runner lands.
#include "platform/resources.h"
#include "platform/wince.h"

int main() {
    UseResourceTable(EmbeddedResources());
    return WinMain(nullptr, nullptr, nullptr, 0);
}
