#pragma once
// What the tools print on standard output when asked: their help and their
// version.
#include <string>

// Prints `text` on standard output. False when it could not be written in
// full (a reader that went away, a full disk).
bool PrintToStandardOutput(const std::string& text);

// "PROGRAM VERSION\n": the version of the game the tool was built with.
std::string VersionText(const std::string& program);
