#pragma once
// The game's song, "Kelvarin Overdrive": its score and the module built from it.
#include <string>

#include "assets/music/module_writer.h"

// Builds the module from the score; false, with the reason in `error`, when
// the score does not add up (a bar of the wrong length, an unknown chord ...).
bool ComposeSong(Module& module, std::string& error);
