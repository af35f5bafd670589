#pragma once
// Where the remembered settings live and how they are read: settings.ini in
// the system's place for them (host/files/kept_place.h), $XDG_CONFIG_HOME/
// kelvarin/settings.ini on Linux. They are set aside and written by the
// rules of every file the game keeps (kept_file.h).
#include <string>

// The file's path; empty when there is nowhere to keep it.
std::string SettingsPath();

// The file's text. False when there is none (`problem` empty) or it cannot
// be read (`problem` says why).
bool ReadSettingsFile(const std::string& path, std::string& text, std::string& problem);
