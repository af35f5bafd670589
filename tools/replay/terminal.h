#pragma once
// Whether the tool's standard error is a terminal, where a line can be
// redrawn in place. (terminal_windows.cpp on Windows.)

bool StandardErrorIsTerminal();
