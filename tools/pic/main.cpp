// kelvarin-pic: converts between the game's "PIC" pictures and PNG files, and
// draws a contact sheet of the embedded pictures (see pic_commands.h).
#include "host/files/program_arguments.h"
#include "tools/common/tool_signals.h"
#include "tools/pic/pic_commands.h"

int main(int argc, char** argv) {
    UseUtf8Arguments(argc, argv);
    HandleToolSignals();
    return RunPicTool(argc, argv);
}
