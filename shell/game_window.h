#pragma once
#include "port/wince.h"

// Registers the window class and creates the full-screen game window.
bool CreateGameWindow();
LRESULT CALLBACK GameWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Frees the title picture, if it is still held: the first tap does so, and
// shutdown too when the program ends without a tap.
void ReleaseTitlePicture();
