// Under node (the WebAssembly build) every standard stream is a terminal to
// the C library; node itself knows.
#include "tools/replay/terminal.h"

#include <emscripten.h>

namespace {

EM_JS(int, NodeStandardErrorIsTerminal, (), { return process.stderr.isTTY ? 1 : 0; });

}  // namespace

bool StandardErrorIsTerminal() { return NodeStandardErrorIsTerminal() != 0; }
