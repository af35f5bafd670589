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

// Where the file's text is written: `path`, or when that is a symbolic
// link, what it points to (followed link by link; a dangling link's target
// is created).
std::string WrittenSettingsPath(const std::string& path);

// A file that could not be read is kept as <file>.bad (beside the link's
// target) before a new one is written. A folder is left where it is. False
// with `problem` when it cannot be moved.
bool SetAsideSettingsFile(const std::string& path, std::string& problem);

// Writes the text whole or not at all: into a new file beside the file
// (WrittenSettingsPath), then renamed over it, its folder made first, its
// mode kept. False with `problem` on failure.
bool WriteSettingsFile(const std::string& path, const std::string& text, std::string& problem);
