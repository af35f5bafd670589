#pragma once
// Where the remembered settings live and how they are read and written:
// $XDG_CONFIG_HOME/kelvarin/settings.ini, ~/.config/kelvarin/settings.ini
// when that is not set (or not an absolute path).
#include <string>

// The file's path from the two variables (either may be null); empty when
// there is nowhere to keep it.
std::string SettingsPath(const char* xdgConfigHome, const char* home);

// The file's text. False when there is none (`problem` empty) or it cannot
// be read (`problem` says why).
bool ReadSettingsFile(const std::string& path, std::string& text, std::string& problem);

// Writes the text whole or not at all: into a new file beside it, then
// renamed over it, its folder made first. False with `problem` on failure.
bool WriteSettingsFile(const std::string& path, const std::string& text, std::string& problem);
