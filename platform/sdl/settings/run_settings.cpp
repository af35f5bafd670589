/*
 * Keeps three copies of the settings: what the file holds, what is to be remembered, and what this
 * run starts with. StartRunSettings must come first, since it finds the path and fills all three.
 * The Remember functions then change only the remembered copy, and SaveRunSettings writes when
 * that differs from the file's.
 */
#include "platform/sdl/settings/run_settings.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/kept_file/kept_file.h"
#include "platform/sdl/settings/settings_file.h"

namespace {

std::string path;
std::string fileText;     // as read, to be updated when the settings change
bool unreadable = false;  // there is a file, and it could not be read
Settings inFile = kDefaultSettings;
Settings remembered = kDefaultSettings;
Settings starting = kDefaultSettings;

}  // namespace

void StartRunSettings(const CommandLine& line) {
    path = SettingsPath(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
    std::string problem;
    if (!path.empty() && ReadSettingsFile(path, fileText, problem)) {
        std::string problems;
        inFile = ParseSettings(fileText, problems);
        if (!problems.empty()) {
            std::fprintf(stderr, "kelvarin: %s: left out:\n%s", path.c_str(), problems.c_str());
        }
    } else if (!problem.empty()) {
        unreadable = true;
        fileText.clear();
        std::fprintf(stderr, "kelvarin: %s: %s; the settings are the defaults\n", path.c_str(), problem.c_str());
    }
    // Copied before the command line is applied, so a muted start from the command line is never
    // saved as the player's choice.
    remembered = inFile;
    starting = inFile;
    if (line.fullscreenGiven) starting.fullscreen = line.fullscreen;
    // A scale of 0 counts as not given, so the file's scale stands.
    if (line.scale != 0) starting.scale = line.scale;
    if (line.mute) starting.level.muted = true;
}

const Settings& StartingSettings() { return starting; }

void RememberFullscreen(bool fullscreen) { remembered.fullscreen = fullscreen; }

void RememberScale(int32_t scale) { remembered.scale = scale; }

void RememberSoundLevel(SoundLevel level) { remembered.level = level; }

void SaveRunSettings() {
    if (path.empty() || SameSettings(remembered, inFile)) return;
    std::string problem;
    if (unreadable && !SetAsideKeptFile(path, problem)) {
        std::fprintf(stderr, "kelvarin: the settings are not saved: %s\n", problem.c_str());
        return;
    }
    unreadable = false;
    const std::string text = UpdatedSettingsText(fileText, remembered);
    // inFile moves on only after a successful write, so after a failure the next call still sees a
    // difference and tries again.
    if (WriteKeptFile(path, text, problem)) {
        fileText = text;
        inFile = remembered;
    } else {
        std::fprintf(stderr, "kelvarin: the settings are not saved: %s\n", problem.c_str());
    }
}
