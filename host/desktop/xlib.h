#pragma once
// Xlib's own functions, for the little the host does on X11 beyond SDL (the
// handler for a broken connection, the window's large icon): looked up in
// the Xlib that SDL has loaded itself, so that the game links no X library
// of its own.

// The function of that name; null when SDL does not run on X11 or Xlib has
// no such function.
void* XlibFunction(const char* name);
