#pragma once
// Where the remembered settings live and how they are read:
// $XDG_CONFIG_HOME/kelvarin/settings.ini, ~/.config/kelvarin/settings.ini
// when that is not set (or not an absolute path). They are set aside and
// written by the rules of every file the game keeps (kept_file.h).
#include <string>

// The file's path from the two variables (either may be null); empty when
// there is nowhere to keep it.
std::string SettingsPath(const char* xdgConfigHome, const char* home);

// The file's text. False when there is none (`problem` empty) or it cannot
// be read (`problem` says why).
bool ReadSettingsFile(const std::string& path, std::string& text, std::string& problem);
