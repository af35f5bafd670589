#pragma once
// The error box itself, shown by SDL over the game's window or on its own,
// modal: it returns once the player has closed it. On Linux
// (error_box.cpp) a box before the game has a window is shown from a child
// process that the game's ending signals end too; on Windows
// (error_box_windows.cpp) the system's message box is the game's own.
void ShowErrorBox(const char* caption, const char* text);
