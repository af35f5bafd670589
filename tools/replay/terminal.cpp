/*
 * Asks POSIX isatty whether standard error's descriptor is a terminal.
 */
#include "tools/replay/terminal.h"

#include <unistd.h>

bool StandardErrorIsTerminal() { return isatty(STDERR_FILENO) != 0; }
