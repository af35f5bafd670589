#include "host/desktop/rules/settings_file.h"

#include <cstddef>

#include "host/files/kept_file.h"
#include "host/files/kept_place.h"

namespace {

// A settings file is a few lines; anything much bigger is not one.
constexpr size_t kLargestFile = 64 * 1024;

}  // namespace

std::string SettingsPath() { return SettingsFilePath("settings.ini"); }

bool ReadSettingsFile(const std::string& path, std::string& text, std::string& problem) {
    return ReadKeptFile(path, kLargestFile, "settings file", text, problem);
}
