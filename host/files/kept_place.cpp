// The XDG base folders, from the environment.
#include "host/files/kept_place.h"

#include <cstdlib>

#include "host/files/kept_file.h"

// Text for display: the functions below build their paths without it, so a changed folder must be
// changed in both.
const char kStateFolderShown[] = "$XDG_STATE_HOME/kelvarin/";
const char kSettingsFileShown[] = "$XDG_CONFIG_HOME/kelvarin/settings.ini\n(~/.config/kelvarin/settings.ini)";
const char kNoStateFolder[] = "neither XDG_STATE_HOME nor HOME is an absolute path";

std::string SettingsFilePath(const char* name) {
    // With XDG_CONFIG_HOME unset and HOME /home/u, "settings.ini" gives
    // /home/u/.config/kelvarin/settings.ini.
    return XdgFilePath(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"), ".config",
                       (std::string("kelvarin/") + name).c_str());
}

std::string StateFilePath(const char* name) {
    return XdgFilePath(std::getenv("XDG_STATE_HOME"), std::getenv("HOME"), ".local/state",
                       (std::string("kelvarin/") + name).c_str());
}
