/*
 * Asks the Windows C runtime whether standard error is a character device.
 */
#include "tools/replay/terminal.h"

#include <io.h>

namespace {

constexpr int kStandardError = 2;

}  // namespace

bool StandardErrorIsTerminal() { return _isatty(kStandardError) != 0; }
