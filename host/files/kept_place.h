#pragma once
// Where the files the game keeps for the player live, by the system's own
// conventions, and how help texts name those places. Linux and other POSIX
// systems (kept_place.cpp): the settings in $XDG_CONFIG_HOME/kelvarin/
// (~/.config/kelvarin/ when that is not set, or not an absolute path), the
// records and the races kept in $XDG_STATE_HOME/kelvarin/ (~/.local/state/
// kelvarin/). Windows (kept_place_windows.cpp): the settings in the folder
// kelvarin of %APPDATA% (the roaming profile, which follows the player),
// the records and races in that of %LOCALAPPDATA% (this computer's own).
#include <string>

// The path of the settings file `name`; empty when the environment names no
// usable folder.
std::string SettingsFilePath(const char* name);

// The path of the state file `name` (records, races); empty when the
// environment names no usable folder.
std::string StateFilePath(const char* name);

// The places as help texts name them: the state folder, with its separator
// ("$XDG_STATE_HOME/kelvarin/"); the settings file settings.ini, with the
// place it falls back to, if any; why there is no state folder.
extern const char kStateFolderShown[];
extern const char kSettingsFileShown[];
extern const char kNoStateFolder[];
